/*
 * Reads and writes the current tick through the source given to Init, and splits tick counts into
 * calendar parts by the lengths in PrefTycoon. The calendar methods work on the tick passed in,
 * not on the current one, and need PrefTycoon::Instance to be set.
 */
#include "town/clock/TimeTick.h"

#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon {

void TimeTick::Init(Handle<ITimeTick> tickSource) { source = tickSource; }

bool TimeTick::IsValidate() { return static_cast<bool>(source); }

int TimeTick::Tick() { return source ? source->Tick().Value() : 0; }

void TimeTick::SetTick(int tick) {
  if (source) source->Tick().SetValue(tick);
}

int TimeTick::GetYear(int tick) { return Quotient(tick, PrefTycoon::Instance->tickPerYear); }

int TimeTick::GetMonth(int tick) {
  return Quotient(Remainder(tick, PrefTycoon::Instance->tickPerYear), PrefTycoon::Instance->tickPerMonth);
}

// With 100 ticks a day and 3000 a month, tick 3250 leaves 250, which is day 2.
int TimeTick::GetDay(int tick) {
  return Quotient(Remainder(tick, PrefTycoon::Instance->tickPerMonth), PrefTycoon::Instance->tickPerDay);
}

int TimeTick::GetHour(int tick) { return Quotient(GetTickOfDay(tick), PrefTycoon::Instance->tickPerHour); }

int TimeTick::GetTickOfDay(int tick) { return Remainder(tick, PrefTycoon::Instance->tickPerDay); }

int TimeTick::GetCurrentYearStartTick(int tick) {
  return PrefTycoon::Instance->gameStartTick + GetYear(tick) * PrefTycoon::Instance->tickPerYear;
}

// Month, day and year are shown from 1 but the hour from 0.
std::string TimeTick::GetTimeString(int tick) {
  return Format("{0}{1} {2}{3} {4}{5} {6}{7}", GetMonth(tick) + 1, Localization::Get("month"), GetDay(tick) + 1,
                Localization::Get("day"), GetHour(tick), Localization::Get("hour"), GetYear(tick) + 1,
                Localization::Get("year"));
}

}  // namespace VellPackage::Tycoon
