#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromDays(double days);

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  // The parts of "2 days 03:04:05", each cut towards zero.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  auto operator<=>(const TimeSpan&) const = default;
};

// A local date and time, in ticks of 100 ns since 0001-01-01 00:00.
struct DateTime {
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  int64_t ticks = 0;

  static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // OLE dates count days since 1899-12-30, to the millisecond. One outside the years 1 to 9999 is clamped to them.
  static DateTime FromOleDate(double days);
  double ToOleDate() const;

  int Year() const;
  int Month() const;  // From 1.
  int Day() const;    // From 1.
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // Midnight at the start of this day.
  DateTime Date() const { return {ticks - TimeOfDay().ticks}; }
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  // "2024-03-09 14:05:00".
  std::string ToString() const;

  DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
