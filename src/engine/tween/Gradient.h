#pragma once

#include <vector>

#include "engine/base/numbers/Math.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

struct GradientKey {
  float position = 0;
  Color color;

  static void Describe(TypeBuilder<GradientKey>& type);
};

// Colours over 0..1, blended linearly between keys, which are in order of position.
//
//   ["#FFFFFF", "#FFC53D", "#FFFFFF"]       in data: evenly spaced
//   [[0, "#FFFFFF"], [0.2, "#FFC53D"]]      (position, colour)
struct Gradient {
  std::vector<GradientKey> keys;

  static void Describe(TypeBuilder<Gradient>& type);
  void Read(const Data& data, DataReader& reader);

  // Holds the end colours outside the keys; white without keys.
  Color Evaluate(float position) const;
};

}  // namespace engine
