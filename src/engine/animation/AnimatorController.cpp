/*
 * Reads the layers of a controller and turns the short forms `on` and `next` into ordinary
 * transitions, so that an Animator only walks `transitions`. Layers without a state are dropped
 * first, then transitions to unknown states. Each transition that remains therefore leads to a
 * state of its own layer, which the Animator relies on.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// The reference holds only until the next transition is added, since the vector may move its
// elements.
AnimatorTransition& AddTransition(AnimatorExits& exits, const std::string& to) {
  AnimatorTransition& transition = exits.transitions.emplace_back();
  transition.to = to;
  return transition;
}

// Spells out the triggers' short form, and drops the transitions that lead nowhere.
void Complete(AnimatorExits& exits, const AnimatorLayer& layer, const Data& data) {
  // Appended after the transitions written out in full, which are therefore tried first.
  for (const auto& [trigger, state] : exits.on) AddTransition(exits, state).on = trigger;
  std::erase_if(exits.transitions, [&](const AnimatorTransition& transition) {
    const bool leadsNowhere = !layer.states.contains(transition.to);
    if (leadsNowhere) data.Report("a transition leads to the unknown state " + transition.to);
    return leadsNowhere;
  });
}

void Complete(AnimatorLayer& layer, const Data& data) {
  // The layer is passed twice: once for its own exits, once for the states they may lead to.
  Complete(layer, layer, data);
  for (auto& [name, state] : layer.states) {
    // Added before Complete, so that its target is checked too. It holds once the clip has run
    // past its full length.
    if (!state.next.empty()) AddTransition(state, state.next).after = 1;
    Complete(state, layer, data);
  }
}

}  // namespace

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
  using T = AnimatorTransition;
  type.Fields<&T::to, &T::on, &T::when, &T::above, &T::below, &T::after, &T::fade>();
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
  using T = AnimatorState;
  type.Field<&T::clip>().Optional().Shorthand();
  type.Fields<&T::speed, &T::speedBy, &T::next, &T::fade, &T::behaviours, &T::on, &T::transitions>();
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
  type.Fields<&AnimatorLayer::states, &AnimatorLayer::on, &AnimatorLayer::transitions>();
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
  type.Base<Asset>();
  type.Folder("Anim/Controller");
  type.Reader<&AnimatorController::Read>();
}

void AnimatorController::Read(const Data& data, DataReader& reader) {
  // Without "layers" the whole file is read as a single layer.
  if (data.Find("layers")) {
    data.ExpectKeys({"layers"});
    reader.Read(layers, data.At("layers"));
  } else {
    reader.Read(layers.emplace_back(), data);
  }
  // The count of erased layers serves as the condition, so several empty ones give one report.
  if (std::erase_if(layers, [](const AnimatorLayer& layer) { return layer.states.size() == 0; })) {
    data.Report("a layer needs a state");
  }
  for (AnimatorLayer& layer : layers) Complete(layer, data);
}

}  // namespace engine
