/*
 * Checks which integers a range can give and that a seed fixes the sequence.
 */
#include "engine/base/numbers/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(RandomTest, IntegerRangesLeaveOutTheirEnd) {
  const struct {
    int min;
    int max;
    std::set<int> values;
  } cases[] = {
      {-1, 2, {-1, 0, 1}},
      {4, 4, {4}},
      {3, 1, {2, 3}},
      {INT32_MAX - 1, INT32_MAX, {INT32_MAX - 1}},
  };
  for (const auto& [min, max, values] : cases) {
    std::set<int> drawn;
    // With at most three values, 200 draws practically never miss one. A reversed range also
    // leaves out its second bound: 3 to 1 gives 3 and 2.
    for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(min, max));
    EXPECT_EQ(drawn, values);
  }
}

TEST(RandomTest, SeedZeroGivesThePublishedSequence) {
  Random::Seed(0);
  EXPECT_EQ(Random::Generator().Next(), 0xE220A839u);
  EXPECT_EQ(Random::Generator().Next(), 0x6E789E6Au);
}

}  // namespace
}  // namespace engine
