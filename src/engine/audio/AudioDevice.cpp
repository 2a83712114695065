#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <map>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/base/Fault.h"

namespace engine {
namespace {

// A clip is synthesised when it is first heard. A long one takes longer than a frame, so it is made beside the game
// and sounds once it is ready; the score is all that it reads.
struct Synthesis {
  std::future<std::vector<int16_t>> samples;
  ALuint buffer = 0;
};

constexpr float kLongestAtOnce = 1;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::map<const AudioClip*, Synthesis> syntheses;
std::map<std::string, float> busGains;

// Zero while the clip is still being made.
ALuint BufferOf(const AudioClip& clip) {
  Synthesis& synthesis = syntheses[&clip];
  if (synthesis.buffer != 0) return synthesis.buffer;
  if (!synthesis.samples.valid()) {
    const auto launch = clip.Seconds() <= kLongestAtOnce ? std::launch::deferred : std::launch::async;
    synthesis.samples = std::async(launch, [&clip] { return clip.Render(); });
  }
  if (synthesis.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;
  const std::vector<int16_t> samples = synthesis.samples.get();
  alGenBuffers(1, &synthesis.buffer);
  alBufferData(synthesis.buffer, AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(std::span(samples).size_bytes()), kSampleRate);
  return synthesis.buffer;
}

// The system's sound libraries write a line to standard error for each thing that they try in vain.
ALCdevice* OpenQuietly() {
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (errors >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* opened = alcOpenDevice(nullptr);
  dup2(errors, STDERR_FILENO);
  close(nowhere);
  close(errors);
  return opened;
}

}  // namespace

bool AudioDevice::Open() {
  device = OpenQuietly();
  context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context || !alcMakeContextCurrent(context)) {
    LogWarning("no sound device was found, so the game runs silent");
    Close();
    return false;
  }
  alDistanceModel(AL_NONE);
  return true;
}

void AudioDevice::Close() {
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
  context = nullptr;
  device = nullptr;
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
  if (!context) return;
  alGenSources(1, &source_);
  if (source_ == 0) return;  // Every channel is busy.
  waitingFor_ = &clip;
  Apply(settings);
}

AudioChannel::~AudioChannel() {
  if (context && source_ != 0) alDeleteSources(1, &source_);
}

void AudioChannel::Apply(const Settings& settings) {
  if (!context || source_ == 0) return;
  alSourcef(source_, AL_GAIN, settings.gain);
  alSourcef(source_, AL_PITCH, settings.pitch);
  alSourcei(source_, AL_LOOPING, settings.loop);
  alSource3f(source_, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
  StartWhenReady();
}

void AudioChannel::StartWhenReady() {
  if (!waitingFor_) return;
  const ALuint buffer = BufferOf(*waitingFor_);
  if (buffer == 0) return;
  waitingFor_ = nullptr;
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcePlay(source_);
}

bool AudioChannel::IsSounding() const {
  if (waitingFor_ && context) return true;
  ALint state = AL_STOPPED;
  if (context && source_ != 0) alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace engine
