/*
 * Works out when things happen in the career's calendar, all in ticks counted from the start of
 * the game. The draws for sudden matches, adverts and posts give random future ticks, which the
 * caller tests with CheckTimeClush; the regular and final match ticks are computed from the start
 * of a week. Lengths of days and weeks come from PrefTycoon, and nothing here changes the career.
 */
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/sponsors/SponsorVal.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "engine/base/numbers/Random.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

int WeekStart(int tick) {
  const int tickPerWeek = PrefTycoon::Instance->tickPerWeek;
  // Integer division drops the part of the week already gone: with 168 ticks in a week, tick 400
  // gives 336.
  return tick / tickPerWeek * tickPerWeek;
}

// At least `fewestDays` and less than `mostDays` ahead, and then moved out of the night.
int DaytimeTickAfter(int tick, int fewestDays, int mostDays) {
  constexpr int kFirstHour = 7, kLastHour = 18;
  const int tickPerDay = PrefTycoon::Instance->tickPerDay;
  const int drawn = tick + Random::Range(fewestDays * tickPerDay, mostDays * tickPerDay);
  const int hour = TimeTick::GetHour(drawn);
  // Half a day turns any night hour into one from 7 to 18: 3 becomes 15 on the same day, 22
  // becomes 10 on the next. The shift can carry the result past `mostDays`.
  return hour < kFirstHour || hour > kLastHour ? drawn + tickPerDay / 2 : drawn;
}

// Counted from this week's Monday. From Tuesday to Thursday it is the coming Saturday to Monday; on any other day, the
// coming Tuesday to Thursday.
int DrawSuddenMatchDay(int weekday) {
  constexpr int kTuesday = 1, kThursday = 3, kSaturday = 5, kNextMonday = 7;
  // Days count from Monday as 0, and the upper end of Range is exclusive. Wednesday (2) draws 5 to
  // 7; Friday (4) draws 1 to 3 and adds 7, giving 8 to 10, which is next week; Monday (0) draws 1
  // to 3 in its own week.
  if (weekday >= kTuesday && weekday <= kThursday) return Random::Range(kSaturday, kNextMonday + 1);
  return Random::Range(kTuesday, kThursday + 1) + (weekday > kThursday ? kNextMonday : 0);
}

}  // namespace

int SharedControlSB::GetNextSuddenMatchTick(int tick) const {
  constexpr int kFromHour = 18, kUntilHour = 20;
  const PrefTycoon& clock = *PrefTycoon::Instance;
  const int day = DrawSuddenMatchDay(tick % clock.tickPerWeek / clock.tickPerDay);
  const int tickOfDay = Random::Range(kFromHour * clock.tickPerHour, kUntilHour * clock.tickPerHour);
  const int drawn = WeekStart(tick) + day * clock.tickPerDay + tickOfDay;
  return drawn < tick ? drawn + clock.tickPerWeek : drawn;
}

int SharedControlSB::GetNextSponsorAdTick(int tick) const { return DaytimeTickAfter(tick, 3, 6); }

int SharedControlSB::GetNextPlayerSnsTick(int tick) const { return DaytimeTickAfter(tick, 3, 4); }

bool SharedControlSB::CheckTimeClush(int tick) const {
  const UserData& career = *UserData::Instance;
  // True means that the tick is taken, so the caller has to draw again.
  return tick == career.nextSnsEvent || tick == career.nextSponsorADEvent || tick == career.nextSuddenEventMatch;
}

int SharedControlSB::GetCurrentLeagueStartWeekTick(int currentTick) const {
  return WeekStart(TimeTick::GetCurrentYearStartTick(currentTick));
}

int SharedControlSB::GetNextRegulartMatchTick(int currentTick) const {
  // A match at exactly `currentTick` still counts as the next one; a tick later the answer moves
  // on by a week.
  const int thisWeek = WeekStart(currentTick) + PrefSoftBall::Instance->tickOfRegularMatch;
  return thisWeek < currentTick ? thisWeek + PrefTycoon::Instance->tickPerWeek : thisWeek;
}

void SharedControlSB::GetNextRegularMatchDay(int currentTick, int& month, int& day) const {
  const int tick = GetNextRegulartMatchTick(currentTick);
  month = TimeTick::GetMonth(tick);
  day = TimeTick::GetDay(tick);
}

int SharedControlSB::GetFinalMatchTick(const Stage* stage, int currentTick, int offsetFormLast) const {
  // One match is played each week and the first falls in week 0, so with 10 games and no offset
  // the last is in week 9. A negative offset gives an earlier match.
  const int week = stage->regularGameSize - 1 + offsetFormLast;
  const int tick = GetCurrentLeagueStartWeekTick(currentTick) + week * PrefTycoon::Instance->tickPerWeek +
                   PrefSoftBall::Instance->tickOfRegularMatch;
  // 0 stands for a match that has already passed.
  return tick < currentTick ? 0 : tick;
}

void SharedControlSB::GetFinalMatchDay(const Stage* stage, int currentTick, int offsetFormLast, int& month,
                                       int& day) const {
  // Once the match has passed, the month and day are those of tick 0.
  const int tick = GetFinalMatchTick(stage, currentTick, offsetFormLast);
  month = TimeTick::GetMonth(tick);
  day = TimeTick::GetDay(tick);
}

bool SharedControlSB::IsSponsorAgreemented(const std::string& sponsorId) const {
  return std::ranges::any_of(UserData::Instance->sponsor,
                             [&](const Ref<SponsorVal>& contract) { return contract->id == sponsorId; });
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
