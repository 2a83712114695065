/*
 * Converts between tick counts, calendar fields and OLE dates. Whole days are the common currency:
 * each calendar is reached by shifting the day number by its epoch's distance from 0001-01-01, and
 * the time of day is handled apart from it. std::chrono does the calendar arithmetic.
 */
#include "engine/base/clock/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/Format.h"

namespace engine {
namespace {

constexpr int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;
constexpr int64_t kOleEpochDay = 693'593;
constexpr int64_t kLastDay = 3'652'058;
constexpr int64_t kTicksPerMillisecond = TimeSpan::kTicksPerSecond / 1000;
constexpr double kMillisecondsPerDay = TimeSpan::kTicksPerDay / kTicksPerMillisecond;

std::chrono::year_month_day Calendar(DateTime time) {
  return std::chrono::sys_days(std::chrono::days(time.ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {std::llround(seconds * kTicksPerSecond)}; }

TimeSpan TimeSpan::FromDays(double days) { return {std::llround(days * kTicksPerDay)}; }

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  // The time parts are simply added, so hour 25 runs into the next day.
  return {(date.time_since_epoch().count() + kUnixEpochDay) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
          minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond};
}

// Before the epoch the whole days count backwards, but the fraction is still the time since midnight.
DateTime DateTime::FromOleDate(double days) {
  days = std::isnan(days) ? 0 : std::clamp<double>(days, -kOleEpochDay, kLastDay - kOleEpochDay);
  const auto wholeDays = static_cast<int64_t>(days);
  // The fraction may round up to a full day of milliseconds, which then carries into the next
  // midnight.
  const int64_t milliseconds = std::llround(std::abs(days - wholeDays) * kMillisecondsPerDay);
  return {(kOleEpochDay + wholeDays) * TimeSpan::kTicksPerDay + milliseconds * kTicksPerMillisecond};
}

double DateTime::ToOleDate() const {
  if (ticks == 0) return 0;  // A date that was never set.
  const int64_t wholeDays = ticks / TimeSpan::kTicksPerDay - kOleEpochDay;
  const double fraction = static_cast<double>(TimeOfDay().ticks / kTicksPerMillisecond) / kMillisecondsPerDay;
  // Mirrors FromOleDate: 06:00 on 1899-12-29 is day -1 with a fraction of 0.25, so it is written
  // -1.25, not -0.75.
  return wholeDays < 0 ? wholeDays - fraction : wholeDays + fraction;
}

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }

// std::chrono::month converts explicitly to unsigned alone, hence the two casts.
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).day())); }

std::string DateTime::ToString() const {
  return Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace engine
