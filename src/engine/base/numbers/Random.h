#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

// A seeded stream of random numbers that is the same on every machine. Use one of your own for what must not disturb
// the game's draws (particles, noise, the monkey).
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) : state_(seed) {}

  uint32_t Next();
  // From `min` up to but not including `max`; `min` when they are equal. Reversed bounds also leave out `max`.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max);
  // From 0 to 1, both included.
  float Value();

  template <class List>
  void Shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
      std::swap(list[last], list[Range(0, last + 1)]);
  }

 private:
  uint64_t state_;
};

// The one generator behind every rule: the same seed and input give the same game.
class Random {
 public:
  static void Seed(uint64_t seed) { Generator() = RandomGenerator(seed); }
  static RandomGenerator& Generator();

  static int Range(int min, int max) { return Generator().Range(min, max); }
  static float Range(float min, float max) { return Generator().Range(min, max); }
  static float Value() { return Generator().Value(); }
};

}  // namespace engine
