/*
 * Offers shared Wait objects to routines: two fixed ones, and one for each length asked for.
 */
#pragma once

#include <map>

#include "core/Prelude.h"
#include "engine/scene/timing/Routine.h"

namespace VellPackage {

// Wait objects that routines share: `co_await YieldInstructionCache::WaitForSeconds(0.5f)`.
class YieldInstructionCache {
 public:
  static const Wait WaitForEndOfFrame;
  static const Wait WaitForFixedUpdate;

  // Each new length adds an entry that is never removed, so a few fixed lengths suit it better
  // than computed ones.
  static const Wait& WaitForSeconds(float seconds);
  static const Wait& WaitForRealSeconds(float seconds);

 private:
  static std::map<float, Wait> _timeInterval;
  static std::map<float, Wait> _realTimeInterval;
};

}  // namespace VellPackage
