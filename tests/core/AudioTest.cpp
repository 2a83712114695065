/*
 * Checks which sounds start, which source plays them and how loud they come out. Most tests ask
 * Audio for a sound and look at the source it returns or count the sources in the scenes. The last
 * one opens an audio device that writes to a file and measures the tones in the recording, so it
 * covers the mixer as well.
 */
#include "core/audio/Audio.h"

#include <gtest/gtest.h>

#include <complex>
#include <fstream>
#include <numbers>
#include <thread>

#include "engine/assets/data/DataFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Fault.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Time.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"

namespace VellPackage {
namespace {

// Pure tones, so that a recording shows which of them sounds and how loudly.
constexpr float kLowHertz = 220;
// The three pitches must stay those of the notes A3, A4 and A5 in the tones below, since the
// recording is searched for exactly these.
constexpr float kMiddleHertz = 440;
constexpr float kHighHertz = 880;
// The tests lean on these numbers: a group rests for 1 second, high has a volume of its own, 0.4,
// and no group, and effects are scaled down to -40 decibels.
constexpr const char* kTones = R"(
AudioProvider:
  audioList:
    - {name: low, clip: {loop: true, tracks: [{notes: A3, step: 60, voice: {release: 0.001}}]}}
    - {name: middle, clip: {loop: true, tracks: [{notes: A4, step: 60, voice: {release: 0.001}}]}}
    - {name: high, volume: 0.4, clip: {tracks: [{notes: A5, step: 60}]}}
    - {name: blip, groupName: blips, pitch: 2, clip: {tracks: [{step: 1}]}}
    - {name: packed, useAssetBundle: true, bundleName: nowhere, assetName: blip}
AudioSetting:
  priority: 5
  repeatTimeWindow: 1
  repeatDisableTimeWindow: 0.5
  spawningAudioSource: {AudioSource: {output: volumeEff}}
  defaultAudioSource: {AudioSource: {output: volumeEff}}
  bgmAudioSource: {AudioSource: {output: volumeBgm}}
  audioMixer: {parameters: [volumeBgm, volumeEff]}
  audioEffMinDb: -40
)";

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // Added before the game boots, so that the tones are there when it reads its data.
    DataFiles::AddText("Audio/Tones.yaml", kTones);
    test::BootGame();
  }

  // Counts all sources in the scenes, including the one for effects, so music adds to a count of
  // 1.
  static size_t SourceCount() { return Scenes::FindComponents<AudioSource>().size(); }
};

TEST_F(AudioTest, AGroupRestsBetweenSoundsAndMutedOnesDoNotCount) {
  Audio::SetVolumeEff(0);
  // A sound refused for being muted must not start the group's rest, or the first round below
  // would fail.
  EXPECT_FALSE(Audio::PlayOneShot("blip"));
  Audio::SetVolumeEff(1);
  for (int round = 0; round < 10; ++round) {
    EXPECT_TRUE(Audio::PlayOneShot("blip"));
    // 0.45 seconds are within the rest of 1 second, and with the 0.6 below it makes 1.05, so the
    // next round may play again.
    test::RunSeconds(0.45f);
    EXPECT_FALSE(Audio::PlayOneShot("blip"));
    test::RunSeconds(0.6f);
  }
  EXPECT_TRUE(Audio::PlayOneShot("high") && Audio::PlayOneShot("high"));
}

TEST_F(AudioTest, ANodeSoundsAtTheTurnsOfItsLifeThatNameASound) {
  const Handle<Node> node = test::Spawn("{AudioPlayOnEvent: {onDisableAudio: blip}}");
  test::RunFrames(2);
  EXPECT_TRUE(Audio::IsRepeatAvailable("blips"));
  // Longer than the group's rest, so a sound at the node's start could not be what keeps the group
  // busy after the node is destroyed.
  test::RunSeconds(1.1f);
  node->Destroy();
  test::RunFrames(2);
  EXPECT_FALSE(Audio::IsRepeatAvailable("blips"));
}

TEST_F(AudioTest, AnUnknownNamePlaysNothing) {
  const FaultCapture capture;
  EXPECT_FALSE(Audio::PlayOneShot(""));
  EXPECT_FALSE(Audio::PlayOneShot("nothing"));
  EXPECT_EQ(capture.Faults().size(), 1u);
}

TEST_F(AudioTest, ASoundWhoseBundleCannotBeHadPlaysNothing) {
  EXPECT_FALSE(Audio::PlayOneShot("packed"));
  // The inner call runs first and yields a source, so the refusal holds even with a source at
  // hand.
  EXPECT_FALSE(Audio::PlayOneShot("packed", 0.5f, Audio::PlayOneShot("high")));
}

TEST_F(AudioTest, ASourceThatIsSwitchedOffPlaysNothingAndKeepsTheGroupFree) {
  Audio::SetVolumeEff(1);
  const Handle<AudioSource> source = test::Spawn("{AudioSource: {}}")->GetComponent<AudioSource>();
  source->SetEnabled(false);
  EXPECT_FALSE(Audio::PlayOneShot("blip", 0, source));
  source->SetEnabled(true);
  source->GetNode()->SetActive(false);
  EXPECT_FALSE(Audio::PlayOneShot("blip", 0, source));
  // Within the group's rest: the silent calls took no turn.
  source->GetNode()->SetActive(true);
  EXPECT_EQ(Audio::PlayOneShot("blip", 0, source), source);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, MusicKeepsAtMostTwoSourcesAndOutlivesScenes) {
  // Asking for the music that already plays returns its source and does not start it anew. The
  // third piece is one more than may sound at a time, so the first gives way.
  const Handle<AudioSource> first = Audio::PlayBgm("low", 1);
  EXPECT_EQ(Audio::PlayBgm("low", 1), first);
  Audio::PlayBgm("middle", 1);
  const Handle<AudioSource> third = Audio::PlayBgm("high", 1);
  Scenes::Load("Empty");
  test::RunFrames();
  EXPECT_FALSE(first);
  // Two pieces of music in the middle of a fade, and the source for effects.
  EXPECT_EQ(SourceCount(), 3u);

  // Game time stands still here, yet the fade must end and its old source go, so fades do not
  // follow the scale of time.
  Time::SetScale(0);
  test::RunSeconds(1.1f);
  EXPECT_EQ(SourceCount(), 2u);
  EXPECT_FLOAT_EQ(third->Volume(), 0.4f);

  // An empty name asks for silence: no source is returned, and the current music is gone once its
  // fade is over.
  EXPECT_FALSE(Audio::PlayBgm("", 1));
  test::RunSeconds(1.1f);
  EXPECT_FALSE(third);
}

TEST_F(AudioTest, MusicAskedForWhileMutedStartsWhenTheVolumeRises) {
  Audio::SetVolumeBgm(0);
  EXPECT_FALSE(Audio::PlayBgm("low", 0));
  Audio::SetVolumeBgm(0.5f);
  // The music asked for while muted has now made its source, next to the one for effects.
  EXPECT_EQ(SourceCount(), 2u);
  test::RunSeconds(1.1f);
  // The volume setting of 0.5 is not part of the source's volume, which has risen to its full 1.
  EXPECT_FLOAT_EQ(Audio::PlayBgm("low", 0)->Volume(), 1);
}

TEST_F(AudioTest, APlacedSoundGoesBackToItsPoolWhenItEnds) {
  const Handle<AudioSource> source = Audio::PlayOneShotSpawning("blip", Vec3(1, 2, 3));
  EXPECT_EQ(source->GetNode()->WorldPosition(), Vec3(1, 2, 3));
  test::RunSeconds(0.4f);
  EXPECT_TRUE(source->IsPlaying());
  test::RunSeconds(0.7f);
  EXPECT_FALSE(source->GetNode()->IsActive());
  // Getting the same source shows that it was reused from the pool. The 1.1 seconds above also let
  // the group's rest run out, without which this call would be refused.
  EXPECT_EQ(Audio::PlayOneShotSpawning("blip", Vec3(0)), source);
}

// What SDL's disk driver writes in place of playing it: floats, left and right, at the rate that the device asks for.
class Recording {
 public:
  Recording() {
    // The variables are set before the device opens, because SDL reads them when it starts its
    // audio.
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), true);
    EXPECT_TRUE(AudioDevice::Open());
  }
  ~Recording() { AudioDevice::Close(); }

  // Lets the mixer settle on what was last asked of it, then keeps the next stretch, as heard on the left.
  void Listen() {
    test::RunFrames();
    AudioDevice::AwaitSyntheses();
    test::RunFrames();
    constexpr size_t kFrameBytes = 2 * sizeof(float);
    // The size is rounded down to whole frames, so the left channel stays at the even places, and
    // a quarter of a second is skipped so that sound from before the change is not measured.
    const size_t start = (std::filesystem::file_size(file_) / kFrameBytes + kRate / 4) * kFrameBytes;
    std::vector<float> frames(2 * heard_.size());
    const size_t bytes = frames.size() * sizeof(float);
    // The device writes as time passes, so the test waits until the whole stretch is in the file.
    while (std::filesystem::file_size(file_) < start + bytes)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream(file_, std::ios::binary).seekg(start).read(reinterpret_cast<char*>(frames.data()), bytes);
    for (size_t i = 0; i < heard_.size(); ++i) heard_[i] = frames[2 * i];
  }

  // Correlates the stretch with a single frequency and scales the result, so that a pure tone
  // gives its amplitude. In 0.1 seconds the three tones make 22, 44 and 88 whole turns, which
  // keeps one from showing up in the level of another.
  float Level(float hertz) const {
    std::complex<double> sum;
    for (size_t i = 0; i < heard_.size(); ++i)
      sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / kRate) * double{heard_[i]};
    return static_cast<float>(2 * std::abs(sum) / heard_.size());
  }

 private:
  static constexpr int kRate = 48000;

  // Declared before file_, whose path is built from it. The destructor closes the device before
  // the folder goes.
  drive::TemporaryFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "heard.raw";
  std::vector<float> heard_ = std::vector<float>(kRate / 10);
};

TEST_F(AudioTest, TheDeviceSoundsOneShotsCrossFadesAndVolumes) {
  Recording recording;
  Audio::PlayBgm("low", 0);
  recording.Listen();
  // The later levels are divided by this one, so they do not depend on how loud a tone is made.
  const float full = recording.Level(kLowHertz);
  ASSERT_GT(full, 0.3f);
  const auto expectLevels = [&](const char* when, float low, float middle, float high) {
    constexpr float kTolerance = 0.02f;
    recording.Listen();
    EXPECT_NEAR(recording.Level(kLowHertz) / full, low, kTolerance) << when;
    EXPECT_NEAR(recording.Level(kMiddleHertz) / full, middle, kTolerance) << when;
    EXPECT_NEAR(recording.Level(kHighHertz) / full, high, kTolerance) << when;
  };

  Audio::PlayBgm("middle", 10);
  test::RunSeconds(5);
  // Halfway, an even fade would give 0.5 and 0.5; the eased one has already brought the new music
  // to 1 - 0.5 * 0.5 = 0.75.
  expectLevels("halfway through an eased fade", 0.25f, 0.75f, 0);
  test::RunSeconds(5.1f);
  const Handle<AudioSource> effects = Audio::PlayOneShot("high");
  expectLevels("with a one-shot at its own volume", 0, 1, 0.4f);
  // Stopped first, so that the two one-shots do not add up. The volume passed next takes the place
  // of the sound's own 0.4, as 0.8 is heard and not 0.32.
  effects->Stop();
  Audio::PlayOneShot("high", 0.8f);
  Audio::SetVolumeBgm(0);
  expectLevels("with the music muted", 0, 0, 0.8f);
  Audio::SetVolumeBgm(0.75f);
  // 0.15 below full on a scale of 40 decibels is 6 decibels down, about half, so 0.8 becomes 0.4.
  // For the music 20 decibels down is a tenth.
  Audio::SetVolumeEff(0.85f);
  expectLevels("20 and 6 decibels down", 0, 0.1f, 0.4f);
}

}  // namespace
}  // namespace VellPackage
