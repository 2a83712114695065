#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SampleMixer.h"
#include "engine/base/Fault.h"

namespace engine {
namespace {

// A clip is synthesised when it is first heard. A long one takes longer than a frame, so it is made beside the game
// and sounds once it is ready; the score is all that it reads.
struct Synthesis {
  std::future<std::vector<int16_t>> samples;
  SampleMixer::Samples ready;
};

constexpr float kLongestAtOnce = 1;
constexpr int kDeviceRate = 48000;
constexpr int kFramesPerCall = 1024;

bool audioStarted = false;
SDL_AudioDeviceID device = 0;
// Set before the device starts to call Fill and reset after it has stopped.
std::unique_ptr<SampleMixer> mixer;
std::map<const AudioClip*, Synthesis> syntheses;
std::map<std::string, float> busGains;

// Empty while the clip is still being made.
SampleMixer::Samples SamplesOf(const AudioClip& clip) {
  Synthesis& synthesis = syntheses[&clip];
  if (synthesis.ready) return synthesis.ready;
  if (!synthesis.samples.valid()) {
    const auto launch = clip.Seconds() <= kLongestAtOnce ? std::launch::deferred : std::launch::async;
    synthesis.samples = std::async(launch, [&clip] { return clip.Render(); });
  }
  if (synthesis.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return nullptr;
  synthesis.ready = std::make_shared<const std::vector<int16_t>>(synthesis.samples.get());
  return synthesis.ready;
}

void Fill(void*, Uint8* stream, int bytes) {
  // Between the device's opening and the mixer's making, or should the device outlive it, the device hears silence.
  if (!mixer) return static_cast<void>(std::memset(stream, 0, static_cast<size_t>(bytes)));
  mixer->Mix(std::span(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)));
}

// The system's sound libraries write a line to standard error for each thing that they try in vain.
SDL_AudioDeviceID OpenQuietly(SDL_AudioSpec& obtained) {
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (errors >= 0) dup2(nowhere, STDERR_FILENO);
  audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_AudioDeviceID opened = 0;
  if (audioStarted) {
    const SDL_AudioSpec wanted{
        .freq = kDeviceRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kFramesPerCall, .callback = Fill};
    opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  }
  dup2(errors, STDERR_FILENO);
  close(nowhere);
  close(errors);
  return opened;
}

// Heard from straight ahead, above or behind, a sound is as loud on both sides.
float PanOf(const Vec3& direction) {
  const float length = glm::length(direction);
  return length > 0 ? direction.x / length : 0;
}

SampleMixer::Settings MixerSettings(const AudioChannel::Settings& settings) {
  return {.gain = settings.gain, .pitch = settings.pitch, .loop = settings.loop, .pan = PanOf(settings.direction)};
}

}  // namespace

bool AudioDevice::Open() {
  SDL_AudioSpec obtained{};
  device = OpenQuietly(obtained);
  if (device == 0) {
    LogWarning("no sound device was found, so the game runs silent");
    Close();
    return false;
  }
  mixer = std::make_unique<SampleMixer>(static_cast<double>(kSampleRate) / obtained.freq);
  // A process that ends by exit(), as on losing the display, stops the device before the mixer is destroyed.
  static const bool closesAtExit = std::atexit(Close) == 0;
  static_cast<void>(closesAtExit);
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void AudioDevice::Close() {
  if (device != 0) SDL_CloseAudioDevice(device);
  if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device = 0;
  audioStarted = false;
  mixer.reset();
  syntheses.clear();
}

void AudioDevice::SetBusGain(const std::string& bus, float gain) { busGains[bus] = gain; }

float AudioDevice::BusGain(const std::string& bus) {
  const auto found = busGains.find(bus);
  return found == busGains.end() ? 1 : found->second;
}

void AudioDevice::AwaitSyntheses() {
  for (auto& [clip, synthesis] : syntheses) {
    if (synthesis.samples.valid()) synthesis.samples.wait();
  }
}

AudioChannel::AudioChannel(const AudioClip& clip, const Settings& settings) {
  if (!mixer) return;
  source_ = mixer->Add(MixerSettings(settings));
  waitingFor_ = &clip;
  StartWhenReady();
}

AudioChannel::~AudioChannel() {
  if (mixer && source_ != 0) mixer->Remove(source_);
}

void AudioChannel::Apply(const Settings& settings) {
  if (!mixer || source_ == 0) return;
  mixer->Apply(source_, MixerSettings(settings));
  StartWhenReady();
}

void AudioChannel::StartWhenReady() {
  if (!waitingFor_) return;
  SampleMixer::Samples samples = SamplesOf(*waitingFor_);
  if (!samples) return;
  waitingFor_ = nullptr;
  mixer->Start(source_, std::move(samples));
}

bool AudioChannel::IsSounding() const {
  if (!mixer || source_ == 0) return false;
  return waitingFor_ || mixer->IsSounding(source_);
}

}  // namespace engine
