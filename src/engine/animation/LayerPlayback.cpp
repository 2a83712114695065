/*
 * Crossfades between the states of one layer. Enter moves the present state to the fading ones,
 * Advance moves their clocks on and raises the new state's weight, and Samples turns the weights
 * into shares of the blend. Only the present state sends events.
 */
#include "engine/animation/LayerPlayback.h"

#include "engine/animation/AnimationClip.h"
#include "engine/base/Fault.h"

namespace engine {

LayerPlayback::LayerPlayback(const AnimatorLayer& layer) : layer_(&layer) { Enter(layer.states.begin()->first, 0, 0); }

void LayerPlayback::Enter(std::string_view stateName, float normalizedTime, float fadeSeconds) {
  const AnimatorState* state = layer_->states.Find(std::string(stateName));
  if (!state) return ReportMissing("animator state", stateName);
  if (fadeSeconds > 0) {
    // With the present state at 0.6 over one earlier at 1, the earlier drops to 0.4 and the
    // present joins at 0.6, so the shares still add up to 1.
    for (Playing& earlier : fading_) earlier.weight *= 1 - current_.weight;
    fading_.push_back(current_);
    constexpr float kUnseen = 0.01f;
    std::erase_if(fading_, [](const Playing& earlier) { return earlier.weight < kUnseen; });
  } else {
    fading_.clear();
  }
  current_ = {state, normalizedTime * Length(*state), fading_.empty() ? 1.f : 0.f};
  stateName_ = stateName;
  fadeSeconds_ = fadeSeconds;
  isEntering_ = true;
}

void LayerPlayback::Advance(float seconds, float speedFactor, std::vector<std::string>& events) {
  const float before = current_.seconds;
  current_.seconds += seconds * State().speed * speedFactor;
  if (State().clip) State().clip->CollectEvents(before, current_.seconds, events);
  if (!fading_.empty()) Fade(seconds);
}

std::vector<ClipSample> LayerPlayback::Samples() const {
  std::vector<ClipSample> samples;
  for (const Playing& earlier : fading_) {
    samples.push_back({earlier.state->clip, earlier.seconds, earlier.weight * (1 - current_.weight)});
  }
  samples.push_back({State().clip, current_.seconds, current_.weight});
  return samples;
}

// A state without a clip counts as 1 second long, so NormalizedTime never divides by 0.
float LayerPlayback::Length(const AnimatorState& state) {
  return state.clip && state.clip->length > 0 ? state.clip->length : 1;
}

void LayerPlayback::Fade(float seconds) {
  for (Playing& earlier : fading_) earlier.seconds += seconds * earlier.state->speed;
  current_.weight = Clamp01(current_.weight + seconds / fadeSeconds_);
  // The clamp gives exactly 1, so the comparison holds.
  if (current_.weight == 1) fading_.clear();
}

}  // namespace engine
