#pragma once

#include "core/events/Values.h"
#include "core/settings/Pref.h"
#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"
#include "town/interior/Interior.h"

namespace VellPackage::Tycoon {

// The town's settings: the clock and its calendar, visitors' requests and the figure templates.
class PrefTycoon : public Pref<PrefTycoon> {
 public:
  static void Describe(TypeBuilder<PrefTycoon>& type);

  void Init() override;
  void LoadPref() override {}
  void SavePref() override {}
  void ResetPref() override {}

  // Gender 0 is male, any other female.
  Handle<Node> GetPeoplePrefab(int gendertype) const;
  Handle<Node> GetPlayerShowcasePrefab(int gendertype) const;
  Handle<Node> GetPlayerFieldPrefab(int gendertype) const;
  Handle<Node> GetPlayerInGamePrefab(int gendertype) const;

  int gameStartTick = 0;
  // Ticks within the day.
  int dayStartTick = 0, dayNoonTick = 0, dayEndTick = 0;
  // Seconds of scaled time per tick.
  float tickInterval = 0;
  int minutePerTick = 0;
  // Derived from minutePerTick as it is read, and again by Init, over any value that the asset gives them.
  int tickPerYear = 0, tickPerDay = 0, tickPerMonth = 0, tickPerWeek = 0, tickPerHour = 0;

  // Percent of passers-by who bring a request, and the coins for answering one.
  int ratioSpecPeople = 0;
  Range specResReward;
  // At 0, 1 and 2: the most experience that still reads as that grade of effect.
  Curve statExpGradeRate;
  int fieldMaxExpand = 0;
  Ref<Interior> defaultInteriorData;

  Handle<Node> malePeoplePrefab, femalePeoplePrefab;
  Handle<Node> maleShowcasePrefab, femalShowcasePrafab;
  Handle<Node> maleFieldPrefab, femaleFieldPrafab;
  Handle<Node> maleInGamePrefab, femaleInGamePrafab;
  Handle<Node> maleTimelinePrefab, femaleTimelinePrefab;

  // Reports a clock whose hour has no tick, which the start refuses.
  void CheckCalendar() const;
  // Reports a day whose start, noon and end are out of order or miss the hours when events fall; only the data check
  // asks it of the shipped settings.
  void CheckDay() const;

 private:
  void DeriveTicks();
  void CheckData() const;
};

}  // namespace VellPackage::Tycoon
