#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

namespace engine {

class AnimationClip;
class Animator;

// Code that runs with an animator state. Every animator gets a copy of its own, so it can keep run-time fields.
class StateBehaviour : public Record {
 public:
  // A state that either of them plays is entered in the animator's next step.
  virtual void OnStateEnter(Animator& /*animator*/, int /*layer*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, int /*layer*/) {}
};

// A way to another state, taken as soon as all that it states holds.
struct AnimatorTransition {
  static void Describe(TypeBuilder<AnimatorTransition>& type);

  std::string to;
  // A trigger, which the transition uses up.
  std::string on;
  // A float, and the bounds that it must lie strictly between.
  std::string when;
  std::optional<float> above;
  std::optional<float> below;
  // In lengths of the present state's clip.
  float after = 0;
  // Seconds; left out, the `fade` of the state it leads to.
  std::optional<float> fade;
};

// The ways out of one state, or out of every state of a layer.
struct AnimatorExits {
  // Short for transitions on a trigger: trigger -> state.
  OrderedMap<std::string, std::string> on;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorState : AnimatorExits {
  static void Describe(TypeBuilder<AnimatorState>& type);

  // Without one the state animates nothing and counts as a second long.
  const AnimationClip* clip = nullptr;
  float speed = 1;
  // A float that multiplies the speed.
  std::string speedBy;
  // Short for a transition at the end of the clip.
  std::string next;
  float fade = 0.12f;
  std::vector<Ref<StateBehaviour>> behaviours;
};

// One state machine. Its first state is where it starts, and its own exits apply in every state.
struct AnimatorLayer : AnimatorExits {
  static void Describe(TypeBuilder<AnimatorLayer>& type);

  OrderedMap<std::string, AnimatorState> states;
};

// The states of an Animator, from a file in data/Anim/Controller. Later layers override the tracks of earlier ones.
class AnimatorController : public Asset {
 public:
  static void Describe(TypeBuilder<AnimatorController>& type);

  std::vector<AnimatorLayer> layers;

 private:
  void Read(const Data& data, DataReader& reader);
};

}  // namespace engine
