#pragma once

#include "core/Prelude.h"
#include "engine/tween/Curve.h"

namespace VellPackage {

class AnimationCurveExtension {
 public:
  // Makes the curve loop. Type 0 gives it a smooth pulse with a period of 1 and type 1 the inverse; 2 and 3 are those a
  // quarter period earlier. Any other type keeps the keys.
  static Curve& PresetCurve(Curve& curve, int type);
};

}  // namespace VellPackage
