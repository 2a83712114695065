#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {

// How a tween's progress is shaped: ten families, each easing in, out or both.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

void Describe(EnumBuilder<Ease>& type);

// Shapes a progress of 0..1. Gives exactly 0 and 1 at the ends; Back and Elastic overshoot between them.
float ApplyEase(Ease ease, float progress);

}  // namespace engine
