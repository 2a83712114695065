#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/base/Fault.h"

namespace engine {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::map<const AudioClip*, ALuint> buffers;
std::map<std::string, float> busGains;

// A clip is synthesised when it is first heard.
ALuint BufferOf(const AudioClip& clip) {
  ALuint& buffer = buffers[&clip];
  if (buffer == 0) {
    const std::vector<int16_t> samples = clip.Render();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 kSampleRate);
  }
  return buffer;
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
  buffers.clear();
}

void AudioDevice::SetBusGain(const std::string& bus, float gain) { busGains[bus] = gain; }

float AudioDevice::BusGain(const std::string& bus) {
  const auto found = busGains.find(bus);
  return found == busGains.end() ? 1 : found->second;
}

AudioChannel::AudioChannel(const AudioClip& clip, const Settings& settings) {
  if (!context) return;
  alGenSources(1, &source_);
  if (source_ == 0) return;  // Every channel is busy.
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  Apply(settings);
  alSourcePlay(source_);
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
}

bool AudioChannel::IsSounding() const {
  ALint state = AL_STOPPED;
  if (context && source_ != 0) alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace engine
