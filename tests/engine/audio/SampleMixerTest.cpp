/*
 * Mixes short clips and compares the output sample by sample. The clip values and settings are
 * chosen so that each result is an exact float, which is why the checks can ask for equality. A
 * channel is added first and given its clip later, and its settings can change while it plays.
 */
#include "engine/audio/SampleMixer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Samples are scaled by 32768, so these become 0.25 and 0.5.
constexpr int16_t kQuarter = 8192;
constexpr int16_t kHalf = 16384;

std::pair<std::vector<float>, std::vector<float>> Sides(SampleMixer& mixer, size_t frames) {
  // Filled with a value no case expects, so a sample that Mix leaves alone or merely adds to would
  // be noticed.
  std::vector<float> stereo(2 * frames, 7.0f);
  mixer.Mix(stereo);
  std::pair<std::vector<float>, std::vector<float>> sides;
  for (size_t i = 0; i < stereo.size(); i += 2) {
    sides.first.push_back(stereo[i]);
    sides.second.push_back(stereo[i + 1]);
  }
  return sides;
}

TEST(SampleMixerTest, AChannelSoundsItsClipByItsSettings) {
  struct Case {
    const char* what;
    std::vector<int16_t> clip;
    SampleMixer::Settings settings;
    // Clip samples moved on for each output frame at normal pitch. At 0.5 every second frame falls
    // between two samples and gets their mean; past the last sample the neighbour is silence,
    // hence the final 0.25 for a clip ending in 0.5.
    double step;
    std::vector<float> left, right;
    bool soundingAfter;
  };
  const Case cases[] = {
      {"gain, then silence at the end",
       {kQuarter, kHalf},
       {.gain = 0.5f},
       1,
       {0.125f, 0.25f, 0},
       {0.125f, 0.25f, 0},
       false},
      {"panned right", {kHalf, kHalf}, {.pan = 1}, 1, {0, 0}, {0.5f, 0.5f}, false},
      {"halfway left", {kHalf}, {.pan = -0.5f}, 1, {0.5f}, {0.25f}, false},
      {"a loop starts over",
       {0, kQuarter, kHalf},
       {.loop = true},
       1,
       {0, 0.25f, 0.5f, 0, 0.25f},
       {0, 0.25f, 0.5f, 0, 0.25f},
       true},
      {"twice the pitch", {0, kQuarter, kHalf, kQuarter}, {.pitch = 2}, 1, {0, 0.5f, 0}, {0, 0.5f, 0}, false},
      {"a slower stream in between", {0, kHalf}, {}, 0.5, {0, 0.25f, 0.5f, 0.25f}, {0, 0.25f, 0.5f, 0.25f}, false},
  };
  for (const Case& test : cases) {
    SampleMixer mixer(test.step);
    const SampleMixer::Id channel = mixer.Add(test.settings);
    mixer.Start(channel, std::make_shared<const std::vector<int16_t>>(test.clip));
    const auto [left, right] = Sides(mixer, test.left.size());
    EXPECT_EQ(left, test.left) << test.what;
    EXPECT_EQ(right, test.right) << test.what;
    EXPECT_EQ(mixer.IsSounding(channel), test.soundingAfter) << test.what;
  }
}

TEST(SampleMixerTest, ChannelsAddUpUntilTheyAreRemoved) {
  SampleMixer mixer(1);
  const auto clip = std::make_shared<const std::vector<int16_t>>(4, kQuarter);
  const SampleMixer::Id first = mixer.Add({.loop = true});
  const SampleMixer::Id second = mixer.Add({.gain = 0.5f, .loop = true});
  mixer.Start(first, clip);
  EXPECT_TRUE(mixer.IsSounding(second)) << "while it waits for its clip";
  EXPECT_EQ(Sides(mixer, 1).first, std::vector{0.25f});

  mixer.Start(second, clip);
  // 0.25 from the first channel plus half of 0.25 from the second.
  EXPECT_EQ(Sides(mixer, 1).first, std::vector{0.375f});
  // The settings are replaced as a whole, so the loop has to be named again or the channel would
  // end with its clip.
  mixer.Apply(first, {.gain = 0, .loop = true});
  EXPECT_EQ(Sides(mixer, 1).first, std::vector{0.125f});

  mixer.Remove(second);
  // Removing a channel twice, or applying settings to it afterwards, does nothing and leaves the
  // other channel alone.
  mixer.Remove(second);
  mixer.Apply(second, {.gain = 1});
  EXPECT_FALSE(mixer.IsSounding(second));
  EXPECT_TRUE(mixer.IsSounding(first));
  EXPECT_EQ(Sides(mixer, 1).first, std::vector{0.0f});
}

}  // namespace
}  // namespace engine
