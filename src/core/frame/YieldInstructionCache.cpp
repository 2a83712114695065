/*
 * Builds a Wait the first time a length is asked for and returns the same object afterwards. Game
 * seconds and real seconds have separate maps, because an equal number means a different wait.
 */
#include "core/frame/YieldInstructionCache.h"

namespace VellPackage {

const Wait YieldInstructionCache::WaitForEndOfFrame = WaitEndOfFrame();
const Wait YieldInstructionCache::WaitForFixedUpdate = WaitFixedStep();
std::map<float, Wait> YieldInstructionCache::_timeInterval;
std::map<float, Wait> YieldInstructionCache::_realTimeInterval;

const Wait& YieldInstructionCache::WaitForSeconds(float seconds) {
  // A map never moves its elements, so references given out earlier stay valid as it grows.
  return _timeInterval.try_emplace(seconds, Wait::Kind::Seconds, seconds).first->second;
}

const Wait& YieldInstructionCache::WaitForRealSeconds(float seconds) {
  return _realTimeInterval.try_emplace(seconds, Wait::Kind::RealSeconds, seconds).first->second;
}

}  // namespace VellPackage
