/*
 * Adds resampled clips into a stereo buffer from a list of channels behind one mutex. A channel is
 * added first, gets its samples through a later Start and is advanced by each mix until its clip
 * runs out; it then stays listed, silent, until removed. Find and MixInto take no lock themselves
 * and rely on their caller holding it.
 */
#include "engine/audio/SampleMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

// Shared by all mixers and atomic, because a mixer's mutex guards nothing outside that mixer.
std::atomic<SampleMixer::Id> lastId = 0;

}  // namespace

SampleMixer::Id SampleMixer::Add(const Settings& settings) {
  const std::scoped_lock lock(mutex_);
  return channels_.emplace_back(Channel{.id = ++lastId, .settings = settings}).id;
}

void SampleMixer::Start(Id channel, Samples samples) {
  const std::scoped_lock lock(mutex_);
  // A channel that already has samples keeps them, so a second Start cannot swap the clip under a
  // running position.
  if (Channel* found = Find(channel); found && !found->samples) found->samples = std::move(samples);
}

void SampleMixer::Apply(Id channel, const Settings& settings) {
  const std::scoped_lock lock(mutex_);
  if (Channel* found = Find(channel)) found->settings = settings;
}

void SampleMixer::Remove(Id channel) {
  Samples released;  // freed once the lock is let go
  const std::scoped_lock lock(mutex_);
  const auto found = std::ranges::find(channels_, channel, &Channel::id);
  if (found == channels_.end()) return;
  released = std::move(found->samples);
  *found = std::move(channels_.back());
  // The last channel has filled the gap, which spares shifting the others; their order does not
  // matter to a sum.
  channels_.pop_back();
}

bool SampleMixer::IsSounding(Id channel) const {
  const std::scoped_lock lock(mutex_);
  const auto found = std::ranges::find(channels_, channel, &Channel::id);
  return found != channels_.end() && !found->ended;
}

void SampleMixer::Mix(std::span<float> stereo) {
  std::ranges::fill(stereo, 0.0f);
  const std::scoped_lock lock(mutex_);
  for (Channel& channel : channels_) {
    if (channel.samples && !channel.ended) MixInto(channel, stereo);
  }
}

SampleMixer::Channel* SampleMixer::Find(Id channel) {
  const auto found = std::ranges::find(channels_, channel, &Channel::id);
  return found == channels_.end() ? nullptr : &*found;
}

// Linear interpolation between neighbouring samples; past the end comes silence, or the start again in a loop.
void SampleMixer::MixInto(Channel& channel, std::span<float> stereo) const {
  const std::vector<int16_t>& clip = *channel.samples;
  const Settings& settings = channel.settings;
  const double length = static_cast<double>(clip.size());
  // A negative pitch counts as 0, so the position never moves before the clip's start.
  const double step = step_ * std::max(settings.pitch, 0.0f);
  const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
  const float scale = settings.gain / 32768;
  // A pan of 0.5 halves the left side and leaves the right at full gain.
  const float left = scale * std::min(1.0f, 1 - pan);
  const float right = scale * std::min(1.0f, 1 + pan);
  for (size_t frame = 0; frame + 1 < stereo.size(); frame += 2) {
    if (channel.position >= length) {
      if (!settings.loop || clip.empty()) {
        channel.ended = true;
        return;
      }
      // Position 105.5 in a clip of 100 samples goes on at 5.5; keeping the fraction avoids a jump
      // in timing.
      channel.position = std::fmod(channel.position, length);
    }
    const auto at = static_cast<size_t>(channel.position);
    const float fraction = static_cast<float>(channel.position - static_cast<double>(at));
    const float here = clip[at];
    const float next = at + 1 < clip.size() ? clip[at + 1] : settings.loop ? clip.front() : 0;
    const float value = here + (next - here) * fraction;
    stereo[frame] += value * left;
    stereo[frame + 1] += value * right;
    channel.position += step;
  }
  if (channel.position >= length && !settings.loop) channel.ended = true;
}

}  // namespace engine
