/*
 * Tells the local date and time from the system's clock until `stoppedAt` holds a value, which
 * then answers instead.
 */
#include "engine/base/WallClock.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

std::optional<DateTime> stoppedAt;

DateTime SystemNow() {
  constexpr int kNanosecondsPerTick = 100;
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // `tm_gmtoff` is the zone's offset east of UTC in seconds, daylight saving included.
  const int64_t localSeconds = now.tv_sec + local.tm_gmtoff;
  return {DateTime::kUnixEpochTicks + localSeconds * TimeSpan::kTicksPerSecond + now.tv_nsec / kNanosecondsPerTick};
}

}  // namespace

DateTime WallClock::Now() { return stoppedAt ? *stoppedAt : SystemNow(); }

void WallClock::Set(DateTime now) { stoppedAt = now; }

void WallClock::Advance(TimeSpan span) { Set(Now() + span); }

}  // namespace engine
