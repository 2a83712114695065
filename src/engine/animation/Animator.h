#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/animation/LayerPlayback.h"
#include "engine/scene/Component.h"

namespace engine {

// Poses its node and those below it by the states of a controller, whether or not they are seen. The events of its
// clips are messages to its node. Disabled, it holds its place; when its node is deactivated it starts over.
class Animator : public Component {
 public:
  static void Describe(TypeBuilder<Animator>& type);

  bool HasController() const { return controller_ != nullptr; }
  void SetController(const AnimatorController* controller);

  // Goes on undisturbed when the layer is in that state already.
  void Play(std::string_view state, int layer = 0);
  // Time is in lengths of the state's clip and may exceed 1.
  void Play(std::string_view state, int layer, float normalizedTime);
  void CrossFade(std::string_view state, float seconds, int layer = 0);
  // Empty, and 0, for a layer that the controller lacks.
  std::string CurrentState(int layer = 0);
  float NormalizedTime(int layer = 0);

  // A trigger stays set until a transition uses it up.
  void SetTrigger(std::string_view name) { triggers_.emplace(name); }
  void ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  // 0 until it is set by code or by a clip.
  float GetFloat(std::string_view name) const;

  // Back to the first state of every layer, with no trigger set.
  void Restart();
  // Also puts the nodes back at rest and looks them up anew.
  void Rebind();
  // One step, at once; the frame loop does this for enabled animators.
  void Advance(float seconds);

  // For timelines: poses the nodes now, with these clips in place of layer 0 until the override ends.
  void Override(std::vector<ClipSample> samples);
  void EndOverride() { override_.reset(); }

  float speed = 1;
  bool unscaledTime = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::vector<LayerPlayback>& Layers();
  LayerPlayback* FindLayer(int layer);
  void TakeTransition(LayerPlayback& layer);
  bool Holds(const AnimatorTransition& transition, const LayerPlayback& layer) const;
  void RunBehaviours(int layer);
  void DriveFloats(const ClipSample& sample);
  void Pose();

  const AnimatorController* controller_ = nullptr;
  std::vector<LayerPlayback> layers_;
  std::optional<Rig> rig_;
  std::optional<std::vector<ClipSample>> override_;
  std::set<std::string> triggers_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<const AnimatorState*, std::vector<Ref<StateBehaviour>>> behaviours_;
};

}  // namespace engine
