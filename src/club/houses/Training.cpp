/*
 * Ties the data rows of courses and machines to their fields, finds their art by row id and checks
 * the rows. Both Describe methods register FindArt to run after a load and CheckData for the data
 * check. Init then spreads the courses over one list per house grade. A house's own record names
 * its machines by id and grade, and that grade indexes a machine's lists, so their lengths have to
 * agree.
 */
#include "club/houses/Training.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/DataRule.h"
#include "town/RowArt.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void Training::Describe(TypeBuilder<Training>& type) {
  using T = Training;
  type.Base<ModelList<Training>>();
  type.Field<&T::nameCode>().Names("text");
  type.Field<&T::descCode>().Names("text");
  type.Field<&T::resultCode>().Names("text");
  type.Fields<&T::playerCapacity, &T::showcaseSpr>();
  type.OptionalFields<&T::showcaseObject>();
  type.Fields<&T::requireCond, &T::consumeCond, &T::effectOption, &T::costPerPlayer, &T::TrainingAvailableLevel,
              &T::grade>();
  type.AfterLoad<&T::FindArt>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

void Training::Init() {
  // The resize below leaves the list non-empty even without courses, so a second call stops here
  // and no course is entered twice.
  if (!trainingOfGrade.empty()) return;
  ModelList::Init();
  trainingOfGrade.resize(kHouseGrades);
  for (const Training* course : list) {
    for (int houseGrade = 0; houseGrade < kHouseGrades; ++houseGrade) {
      // A course is entered for its least grade and for those above it: level 1 puts it in lists 1
      // and 2, but not in list 0.
      if (course->TrainingAvailableLevel <= houseGrade) trainingOfGrade[houseGrade].push_back(course);
    }
  }
}

void Training::FindArt() {
  RowArt::FindModel(showcaseObject, "Course/" + id);
  RowArt::FindIcon(showcaseSpr, id);
}

void Training::CheckData() const {
  CheckRule(TrainingAvailableLevel < kHouseGrades, "no house has the grade that offers this course");
  // Just the first row is held to level 0. That keeps trainingOfGrade[0] from being empty, so a
  // house of grade 0 has something to offer.
  CheckRule(this != list.at(0) || TrainingAvailableLevel == 0, "a new training house must offer the first course");
  CheckRule(!effectOption.empty(), "a course needs at least one effect");
  RowArt::CheckModel(showcaseObject, "Course");
}

void TrainingMachine::Describe(TypeBuilder<TrainingMachine>& type) {
  using T = TrainingMachine;
  type.Base<ModelList<TrainingMachine>>();
  type.Field<&T::nameCode>().Names("text");
  type.Field<&T::descCode>().Names("text");
  type.Fields<&T::buildCost, &T::effectOption, &T::playablePrefab, &T::showcaseSpr>();
  type.AfterLoad<&T::FindArt>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

void TrainingMachine::FindArt() {
  // A row that names no models gets one slot per grade here, for the loop to fill.
  if (playablePrefab.empty()) playablePrefab.resize(buildCost.size());
  // Stopping at the shorter list keeps the indexing in range while a row is still unchecked;
  // CheckData reports unequal lengths.
  for (size_t grade = 0; grade < std::min(playablePrefab.size(), showcaseSpr.size()); ++grade) {
    // Grades count from 0 in the lists but from 1 in the art names, so grade 0 of id "x" looks for
    // "x_1".
    const std::string name = id + "_" + std::to_string(grade + 1);
    RowArt::FindModel(playablePrefab[grade], "Machine/" + name);
    RowArt::FindIcon(showcaseSpr[grade], name);
  }
}

void TrainingMachine::CheckData() const {
  const size_t grades = buildCost.size();
  CheckRule(grades >= 1 && grades <= Training::kHouseGrades, "a machine has one to three grades");
  CheckRule(effectOption.size() == grades && playablePrefab.size() == grades && showcaseSpr.size() == grades,
            "every list needs one entry per grade");
  for (const Handle<Node> model : playablePrefab) {
    RowArt::CheckModel(model, "Machine");
    if (model) CheckNameIsDistinct(model);
  }
}

// A placed model is recognised by containing its template's name.
void TrainingMachine::CheckNameIsDistinct(Handle<Node> model) {
  for (const TrainingMachine* machine : list) {
    for (const Handle<Node> other : machine->playablePrefab) {
      // The same handle is skipped, as a model's name contains itself.
      if (!other || other == model) continue;
      // If "a_1" is wanted where "ba_1" stands, TrainingMachManager finds the one name within the
      // other and leaves the wrong model standing. One direction is enough here, because the check
      // of the other machine covers the reverse.
      CheckRule(!Contains(other->Name(), model->Name()),
                Format("{0} would be taken for {1}", other->Name(), model->Name()));
    }
  }
}

void HouseTrainingInfo::Describe(TypeBuilder<HouseTrainingInfo>& type) {
  using T = HouseTrainingInfo;
  type.Fields<&T::machines, &T::machineGrade, &T::usePlayer>();
}

void HouseTrainingInfo::PadTo(size_t placeCount) {
  // The lists differ in type, hence the generic lambda. Taking the larger size means that a saved
  // layout is never cut short; new entries are empty strings and grade 0, which read as free
  // places.
  const auto pad = [placeCount](auto&... lists) { (lists.resize(std::max(lists.size(), placeCount)), ...); };
  pad(machines, machineGrade, usePlayer);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
