/*
 * Plays the layers of a controller and poses the nodes through one rig. Advance takes each layer
 * through its transition, behaviours and clock, then poses all of them together and sends the
 * events last. FindLayer builds the playbacks on demand, so Restart only has to clear them.
 * Triggers and floats are shared between layers: a trigger used up by an earlier layer is gone for
 * the later ones. During an override layer 0 stands still and the given clips take its place.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Roster.h"

namespace engine {

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Base<Component>();
  type.Field<&Animator::controller_>().Optional().Shorthand();
  type.Fields<&Animator::speed, &Animator::unscaledTime>();
}

void Animator::SetController(const AnimatorController* controller) {
  controller_ = controller;
  // The playbacks come from the old controller's layers, so they must not outlive the change.
  Rebind();
}

void Animator::Play(std::string_view state, int layer) {
  if (CurrentState(layer) != state) Play(state, layer, 0);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (LayerPlayback* playback = FindLayer(layer)) playback->Enter(state, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  if (LayerPlayback* playback = FindLayer(layer)) playback->Enter(state, 0, seconds);
}

std::string Animator::CurrentState(int layer) {
  const LayerPlayback* playback = FindLayer(layer);
  return playback ? playback->StateName() : "";
}

float Animator::NormalizedTime(int layer) {
  const LayerPlayback* playback = FindLayer(layer);
  return playback ? playback->NormalizedTime() : 0;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = floats_.find(name);
  return found == floats_.end() ? 0 : found->second;
}

void Animator::Restart() {
  // Floats and the copies of behaviours are kept; only the playbacks and triggers go.
  layers_.clear();
  triggers_.clear();
}

void Animator::Rebind() {
  Restart();
  if (rig_) rig_->Release();
}

// Behaviours and events are game code, which may restart or destroy this animator: nothing is held across them.
void Animator::Advance(float seconds) {
  std::vector<std::string> events;
  for (int index = override_ ? 1 : 0; FindLayer(index); ++index) {
    TakeTransition(*FindLayer(index));
    RunBehaviours(index);
    // Looked up again, because a Restart inside a behaviour clears `layers_` and would leave an
    // earlier pointer dangling.
    if (LayerPlayback* layer = FindLayer(index)) {
      const std::string& speedBy = layer->State().speedBy;
      // Only an empty `speedBy` gives 1; a named float that was never set reads as 0.
      layer->Advance(seconds * speed, speedBy.empty() ? 1 : GetFloat(speedBy), events);
    }
  }
  if (IsAlive()) Pose();
  // Sent after Pose, so a receiver finds the nodes as this step left them.
  for (const std::string& method : events) {
    if (IsAlive()) GetNode()->SendMessage(method);
  }
}

void Animator::Override(std::vector<ClipSample> samples) {
  override_ = std::move(samples);
  Pose();
}

void Animator::OnEnabled() { Roster<Animator>::Join(this); }

void Animator::OnDisabled() {
  Roster<Animator>::Leave(this);
  if (!GetNode()->IsActive()) Restart();
}

std::vector<LayerPlayback>& Animator::Layers() {
  if (layers_.empty() && controller_) {
    for (const AnimatorLayer& layer : controller_->layers) layers_.emplace_back(layer);
  }
  return layers_;
}

LayerPlayback* Animator::FindLayer(int layer) {
  // The call to Layers() in the test fills `layers_` before it is indexed.
  return layer >= 0 && layer < std::ssize(Layers()) ? &layers_[layer] : nullptr;
}

void Animator::TakeTransition(LayerPlayback& layer) {
  // The layer's exits are tried before the state's own, each in list order, and the first that
  // holds is taken.
  const AnimatorExits* const candidates[] = {&layer.Layer(), &layer.State()};
  for (const AnimatorExits* exits : candidates) {
    for (const AnimatorTransition& transition : exits->transitions) {
      // An exit of the layer without a trigger may hold in every step and would enter its own
      // state over and over. With a trigger it may restart the state, as the trigger is used up.
      const bool wouldRepeat = exits == &layer.Layer() && transition.on.empty() && transition.to == layer.StateName();
      if (wouldRepeat || !Holds(transition, layer)) continue;
      triggers_.erase(transition.on);
      // Find needs no null check: the controller drops transitions to unknown states when it is
      // read.
      return layer.Enter(transition.to, 0, transition.fade.value_or(layer.Layer().states.Find(transition.to)->fade));
    }
  }
}

bool Animator::Holds(const AnimatorTransition& transition, const LayerPlayback& layer) const {
  if (!transition.on.empty() && !triggers_.contains(transition.on)) return false;
  if (transition.above && GetFloat(transition.when) <= *transition.above) return false;
  if (transition.below && GetFloat(transition.when) >= *transition.below) return false;
  // Strictly after, as events are, so that one at the very end of a clip comes before the state is left.
  return transition.after == 0 || layer.NormalizedTime() > transition.after;
}

void Animator::RunBehaviours(int layer) {
  const AnimatorState& state = layers_[layer].State();
  const bool isEntering = layers_[layer].TakeEntry();
  if (state.behaviours.empty()) return;
  // Copies are made at the first visit to a state and kept by its address, so their fields last
  // through later visits and a Restart.
  const auto [own, isNew] = behaviours_.try_emplace(&state);
  if (isNew) {
    for (const Ref<StateBehaviour>& original : state.behaviours) own->second.push_back(Clone(original));
  }
  for (const Ref<StateBehaviour>& behaviour : own->second) {
    isEntering ? behaviour->OnStateEnter(*this, layer) : behaviour->OnStateUpdate(*this, layer);
  }
}

void Animator::DriveFloats(const ClipSample& sample) {
  if (!sample.clip) return;
  for (const AnimationClip::FloatTrack& track : sample.clip->floats) {
    // Written during Pose, so transitions see the value in the next step. It replaces one set by
    // SetFloat under the same name.
    floats_[track.name] = track.keys.At(sample.clip->LocalTime(sample.seconds)).x;
  }
}

void Animator::Pose() {
  if (!rig_) rig_.emplace(GetNode());
  const auto addLayer = [this](const std::vector<ClipSample>& samples) {
    rig_->AddLayer(samples);
    // Only the last sample drives floats, so they are not blended during a fade.
    if (!samples.empty()) DriveFloats(samples.back());
  };
  // The override goes in first, in the place of layer 0, so the later layers still lie over it.
  if (override_) addLayer(*override_);
  for (int index = override_ ? 1 : 0; FindLayer(index); ++index) addLayer(layers_[index].Samples());
  rig_->Apply();
}

}  // namespace engine
