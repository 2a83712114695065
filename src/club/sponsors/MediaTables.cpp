/*
 * Tells the data loader how to read the tables for posts, press work and passers-by's requests,
 * and which rules their rows must keep. Requests also look up their art after loading, by the
 * row's id, and the data check then tests it.
 */
#include "club/sponsors/MediaTables.h"

#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/crowd/People.h"
#include "town/DataRule.h"
#include "town/RowArt.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Posts and press work share this rule: a row whose effects lack UpFan breaks it.
void CheckWinsFans(const std::vector<EffectOption>& effects) {
  CheckRule(FindEffect(effects, EffectType::UpFan) != nullptr, "the media screens need an UpFan effect");
}

}  // namespace

void Sns::Describe(TypeBuilder<Sns>& type) {
  using T = Sns;
  type.Base<ModelList<Sns>>();
  type.Field<&T::nameCode>().Names("text");
  type.Field<&T::messageCode>().Names("text");
  type.Fields<&T::requireChm, &T::requireCnd, &T::consumeCnd, &T::effectOption>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

void Sns::CheckData() const { CheckWinsFans(effectOption); }

void MediaPR::Describe(TypeBuilder<MediaPR>& type) {
  using T = MediaPR;
  type.Base<ModelList<MediaPR>>();
  type.Field<&T::nameCode>().Names("text");
  type.Fields<&T::playerCapacity, &T::showcaseSpr, &T::requireChm, &T::requireCond, &T::consumeCond, &T::effectOption,
              &T::costPerPlayer>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

void MediaPR::CheckData() const { CheckWinsFans(effectOption); }

void PeopleWant::Describe(TypeBuilder<PeopleWant>& type) {
  using T = PeopleWant;
  type.Base<ModelList<PeopleWant>>();
  type.Field<&T::msgCode>().Names("text");
  type.Fields<&T::icon, &T::iconColor>();
  type.OptionalFields<&T::eventPrefab, &T::eventResPrefab>();
  type.AfterLoad<&T::FindArt>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

// A row with the id "snack" looks for "Request/snack", "Request/snackAnswer" and the icon "snack",
// so renaming a row means renaming its art.
void PeopleWant::FindArt() {
  RowArt::FindModel(eventPrefab, "Request/" + id);
  RowArt::FindModel(eventResPrefab, "Request/" + id + "Answer");
  RowArt::FindIcon(icon, id);
}

void PeopleWant::CheckData() const {
  // This rule concerns the whole table, though each row repeats it. Spare rows are allowed; too
  // few would leave some requests without one.
  CheckRule(std::ssize(list) >= People::kRequestKinds,
            "passers-by bring more kinds of request than the table has rows");
  RowArt::CheckModel(eventPrefab, "Request");
  RowArt::CheckModel(eventResPrefab, "Request");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
