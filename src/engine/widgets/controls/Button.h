#pragma once

#include "engine/base/Event.h"
#include "engine/scene/templates/MethodCall.h"
#include "engine/widgets/controls/Control.h"

namespace engine {

class Panel;

// Makes its node tappable. A panel on the same node is its face, which sinks when pressed and greys when disabled.
class Button : public Control {
 public:
  static void Describe(TypeBuilder<Button>& type);
  // The game says how a button's sound is played.
  static void SetSoundPlayer(std::function<void(const std::string& sound)> player);

  // Runs the calls bound in data, then the listeners; also on a button that is inactive or not interactable.
  void Click();
  // Enter presses the default button that a tap at its middle would reach, as on the dialog on top.
  static void TakeFrameInput();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // Plays the sound and clicks. Override it to decide which taps count.
  void OnPointerClick(const PointerEvent& event) override;
  void Affect(SubtreeEffect& effect) const override;

  Event<> onClick;
  std::vector<MethodCall> tap;
  std::string sound = "click";
  bool isDefault = false;  // the one that Enter presses

 protected:
  void OnEnabled() override { ShowState(); }
  void OnDisabled() override;
  void OnInteractableChanged() override { ShowState(); }

 private:
  void ShowState();

  Handle<Panel> face_;
  bool pressed_ = false;
};

}  // namespace engine
