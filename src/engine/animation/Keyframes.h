#pragma once

#include <vector>

#include "engine/animation/Channel.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// Smooth runs through the keys without overshooting them; Step holds each key until the next.
enum class Interpolation { Smooth, Linear, Step };
void Describe(EnumBuilder<Interpolation>& type);

// Up to four numbers over time.
class Keyframes {
 public:
  // `data` is one value, a map from seconds to values, or a list of values spread evenly over `length`. A looping
  // track that ends as it starts keeps its speed across the seam.
  Keyframes(const Data& data, TrackKind::Keys keys, Interpolation interpolation, float length, bool loops);

  // Holds the first and the last value outside the keys.
  Vec4 At(float seconds) const;
  float EndTime() const { return keys_.back().time; }

 private:
  struct Key {
    float time;
    Vec4 value;
    Vec4 slope{0};
  };

  void ReadKeys(const Data& data, TrackKind::Keys keys, float length);
  void FitSlopes(bool loops);
  Vec4 SlopeAfter(size_t index) const;

  std::vector<Key> keys_;
  Interpolation interpolation_;
};

}  // namespace engine
