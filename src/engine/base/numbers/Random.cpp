/*
 * Produces the random stream by stepping a 64-bit state and mixing it; ranges and fractions each
 * draw from that one step.
 */
#include "engine/base/numbers/Random.h"

namespace engine {

// SplitMix64: any seed is as good as any other, also 0 and neighbouring ones.
uint32_t RandomGenerator::Next() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomGenerator::Range(int min, int max) {
  // Equal bounds draw nothing, so the stream does not advance.
  if (min == max) return min;
  const uint64_t span = min < max ? int64_t{max} - min : int64_t{min} - max;
  // Scales 32 random bits to 0..span-1 without a division. Range(5, 2) has span 3 and gives 5, 4
  // or 3.
  const auto offset = static_cast<int64_t>(Next() * span >> 32);
  return static_cast<int>(min < max ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
  return static_cast<float>(min + (static_cast<double>(max) - min) * Value());
}

float RandomGenerator::Value() {
  constexpr float kLargest24Bits = 0xFFFFFF;
  // 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
  return static_cast<float>(Next() >> 8) / kLargest24Bits;
}

RandomGenerator& Random::Generator() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace engine
