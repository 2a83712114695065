#include "town/PrefTycoon.h"

#include "engine/reflect/TypeBuilder.h"
#include "town/DataRule.h"
#include "town/field/House.h"

namespace VellPackage::Tycoon {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;
constexpr int kDaysPerMonth = 30;
constexpr int kMonthsPerYear = 12;

Handle<Node> OfGender(int gendertype, Handle<Node> male, Handle<Node> female) {
  return gendertype == 0 ? male : female;
}

}  // namespace

void PrefTycoon::Describe(TypeBuilder<PrefTycoon>& type) {
  using T = PrefTycoon;
  type.Base<Pref<PrefTycoon>>();
  type.Fields<&T::gameStartTick, &T::dayStartTick, &T::dayNoonTick, &T::dayEndTick, &T::tickInterval, &T::minutePerTick,
              &T::ratioSpecPeople, &T::specResReward, &T::statExpGradeRate, &T::fieldMaxExpand,
              &T::defaultInteriorData>();
  // Read only to be derived anew.
  type.OptionalFields<&T::tickPerYear, &T::tickPerDay, &T::tickPerMonth, &T::tickPerWeek, &T::tickPerHour>();
  type.Fields<&T::malePeoplePrefab, &T::femalePeoplePrefab, &T::maleShowcasePrefab, &T::femalShowcasePrafab,
              &T::maleFieldPrefab, &T::femaleFieldPrafab, &T::maleInGamePrefab, &T::femaleInGamePrafab,
              &T::maleTimelinePrefab, &T::femaleTimelinePrefab>();
  // So that the check sees the calendar before the settings are started.
  type.AfterLoad<&T::DeriveTicks>();
  type.Check<&T::CheckCalendar>(CheckedBy::AlsoStart);
  type.Check<&T::CheckDay>(CheckedBy::DataCheck);
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

void PrefTycoon::Init() {
  Pref::Init();
  DeriveTicks();
}

void PrefTycoon::DeriveTicks() {
  tickPerHour = minutePerTick == 0 ? 0 : kMinutesPerHour / minutePerTick;
  tickPerDay = tickPerHour * kHoursPerDay;
  tickPerWeek = tickPerDay * kDaysPerWeek;
  tickPerMonth = tickPerDay * kDaysPerMonth;
  tickPerYear = tickPerMonth * kMonthsPerYear;
}

Handle<Node> PrefTycoon::GetPeoplePrefab(int gendertype) const {
  return OfGender(gendertype, malePeoplePrefab, femalePeoplePrefab);
}

Handle<Node> PrefTycoon::GetPlayerShowcasePrefab(int gendertype) const {
  return OfGender(gendertype, maleShowcasePrefab, femalShowcasePrafab);
}

Handle<Node> PrefTycoon::GetPlayerFieldPrefab(int gendertype) const {
  return OfGender(gendertype, maleFieldPrefab, femaleFieldPrafab);
}

Handle<Node> PrefTycoon::GetPlayerInGamePrefab(int gendertype) const {
  return OfGender(gendertype, maleInGamePrefab, femaleInGamePrafab);
}

// What the start refuses: beyond these an hour has no tick, and the club's rules divide by the lengths of the calendar.
// A value that does not divide 60 is rounded down: 7 gives 8 ticks an hour.
void PrefTycoon::CheckCalendar() const {
  CheckRule(minutePerTick >= 1 && minutePerTick <= kMinutesPerHour, "minutePerTick must lie from 1 to 60");
}

// What the data check asks of the shipped day, though the game plays on without it: a day that never ends or never
// reaches its noon would never do the career's daily or noon work, an event that falls at night is skipped with it and
// never drawn again, and a career starts within its first day.
void PrefTycoon::CheckDay() const {
  constexpr int kFirstEventHour = 7, kEventsEndHour = 20;
  CheckRule(dayStartTick < dayNoonTick && dayNoonTick < dayEndTick && dayEndTick < tickPerDay,
            "start, noon and end must follow each other within a day");
  CheckRule(dayStartTick < kFirstEventHour * tickPerHour && dayEndTick >= kEventsEndHour * tickPerHour,
            "the day must cover 07:00 to 20:00, when events fall");
  CheckRule(gameStartTick >= dayStartTick && gameStartTick < dayEndTick, "gameStartTick must lie in the first day");
}

void PrefTycoon::CheckData() const {
  CheckRule(specResReward.min < specResReward.max, "specResReward needs a minimum below its maximum");
  CheckRule(static_cast<bool>(defaultInteriorData), "defaultInteriorData is missing");
  for (const std::string id : {"hLobby01", "hLiving", "hTraining01", "hGift01", "hBeauty01", "hBroadcast01"})
    CheckRule(House::Find(id) != nullptr, "the game needs the house " + id);
}

}  // namespace VellPackage::Tycoon
