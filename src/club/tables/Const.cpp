/*
 * Builds the names of attendance flags and looks up the experience share of a career phase.
 */
#include "club/tables/Const.h"

#include <iterator>

#include "engine/base/Format.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

std::string Const::AttendanceFlag(int day) { return engine::Format("{0}{1:00}", attRewardPrefix, day); }

// Phases 0 to 4 have a share; phase 5 or -1 gives 0.
float Const::GetPeakBonus(int phase) {
  constexpr float kBonusByPhase[] = {1.0f, 1.2f, 1.3f, 0.5f, 0.1f};
  return phase >= 0 && phase < std::ssize(kBonusByPhase) ? kBonusByPhase[phase] : 0;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
