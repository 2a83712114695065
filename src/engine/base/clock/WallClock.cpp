/*
 * Reads the system's clock as local time, or the held time once one is set, and turns local times
 * into universal ones. Advancing a running clock also stops it, because the sum is stored through
 * `Set`.
 */
#include "engine/base/clock/WallClock.h"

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
  const int64_t localSeconds = now.tv_sec + local.tm_gmtoff;
  return {DateTime::kUnixEpochTicks + localSeconds * TimeSpan::kTicksPerSecond + now.tv_nsec / kNanosecondsPerTick};
}

}  // namespace

DateTime WallClock::Now() { return stoppedAt ? *stoppedAt : SystemNow(); }

DateTime WallClock::ToUniversal(DateTime local) {
  const std::time_t seconds = (local.ticks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  std::tm zone{};
  localtime_r(&seconds, &zone);
  // Takes off the zone's offset: 14:00 at two hours east of UTC becomes 12:00. Fractions of a
  // second survive.
  return local.AddSeconds(-zone.tm_gmtoff);
}

void WallClock::Set(DateTime now) { stoppedAt = now; }

void WallClock::Advance(TimeSpan span) { Set(Now() + span); }

}  // namespace engine
