/*
 * Checks how melody text becomes timed notes, and that the shipped sounds render to something
 * audible with a soft end.
 */
#include "engine/audio/synth/SoundScore.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

TEST(SoundScoreTest, AMelodyHoldsChordsAndRests) {
  const Melody melody = Melody::Parse("A4 . - | C#4+Bb3 - -\nx").value();
  std::vector<std::array<int, 3>> notes;
  for (const Melody::Note& note : melody.notes) notes.push_back({note.step, note.steps, note.pitch});
  // Bars take no step. The hold after the rest lengthens nothing, so A4 keeps 1 step, while the
  // two holds after the chord make both of its notes 3 steps long.
  EXPECT_EQ(notes, (std::vector<std::array<int, 3>>{{0, 1, 69}, {3, 3, 61}, {3, 3, 58}, {6, 1, 60}}));
  EXPECT_EQ(melody.steps, 7);
  for (const char* text : {"H4", "C", "C4+", "C#", "C44"}) EXPECT_FALSE(Melody::Parse(text)) << text;
}

TEST(SoundScoreTest, ShippedSoundsAreAudibleAndEndWithoutAClick) {
  constexpr int kQuiet = 1500;
  const std::vector<AudioClip*> clips = Assets::LoadAll<AudioClip>("Sound");
  ASSERT_FALSE(clips.empty());
  for (const AudioClip* clip : clips) {
    const std::vector<int16_t> samples = clip->Render();
    // An empty clip has no maximum and no last sample to look at.
    ASSERT_FALSE(samples.empty()) << clip->AssetName();
    EXPECT_GT(std::ranges::max(samples), INT16_MAX / 4) << clip->AssetName();
    EXPECT_NEAR(samples.back(), samples.front(), kQuiet) << clip->AssetName();
  }
}

}  // namespace
}  // namespace engine
