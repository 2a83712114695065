#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// One step of a tutorial menu. The MenuOptTutoAction on the same node plays its node's steps in order.
class TutorialAction : public Component {
 public:
  // False asks for the same step again at the next advance.
  using EndCallback = std::function<void(bool)>;

  static void Describe(TypeBuilder<TutorialAction>& type);

  // `endCallback` may be empty.
  virtual void Next(EndCallback endCallback) = 0;
  // Undoes what the step left behind, once the last step has ended.
  virtual void Close() = 0;

  void ToggleChainOption() { chainToNext = !chainToNext; }

  // The next step starts at once, without waiting for an advance.
  bool chainToNext = false;
};

// A step that has ended as soon as it has acted.
class InstantTutorialAction : public TutorialAction {
 public:
  void Next(EndCallback endCallback) final;
  void Close() override {}

 protected:
  virtual void Act() = 0;
};

}  // namespace VellPackage
