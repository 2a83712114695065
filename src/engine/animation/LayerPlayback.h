#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"

namespace engine {

// Where one layer of an animator is: its state, and the earlier ones that are still fading out.
class LayerPlayback {
 public:
  explicit LayerPlayback(const AnimatorLayer& layer);

  const AnimatorLayer& Layer() const { return *layer_; }
  const AnimatorState& State() const { return *current_.state; }
  const std::string& StateName() const { return stateName_; }
  float NormalizedTime() const { return current_.seconds / Length(State()); }

  // An unknown state is reported and changes nothing.
  void Enter(std::string_view stateName, float normalizedTime, float fadeSeconds);
  // True once for each entry.
  bool TakeEntry() { return std::exchange(isEntering_, false); }

  // `speedFactor` bears on the state's clip only. Appends the events that the clip passes.
  void Advance(float seconds, float speedFactor, std::vector<std::string>& events);
  // The present state comes last.
  std::vector<ClipSample> Samples() const;

 private:
  struct Playing {
    const AnimatorState* state = nullptr;
    float seconds = 0;
    float weight = 1;
  };

  static float Length(const AnimatorState& state);
  void Fade(float seconds);

  const AnimatorLayer* layer_;
  std::string stateName_;
  Playing current_;
  // Their weights are shares of what the present state leaves.
  std::vector<Playing> fading_;
  float fadeSeconds_ = 0;
  bool isEntering_ = false;
};

}  // namespace engine
