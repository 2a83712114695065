/*
 * Builds looping three-key pulses, taking the end value from the type's parity.
 */
#include "ui/motion/AnimationCurveExtension.h"

namespace VellPackage {

Curve& AnimationCurveExtension::PresetCurve(Curve& curve, int type) {
  constexpr int kPresetCount = 4;
  curve.postWrap = CurveWrap::Loop;
  if (type < 0 || type >= kPresetCount) return curve;
  const float start = type < 2 ? 0 : -0.25f;
  const float ends = type % 2;
  // Type 3 gives (-0.25, 1), (0.25, 0), (0.75, 1).
  curve.keys = {{start, ends}, {start + 0.5f, 1 - ends}, {start + 1, ends}};
  return curve;
}

}  // namespace VellPackage
