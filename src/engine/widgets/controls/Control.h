#pragma once

#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A widget that the player works and that can be greyed out.
class Control : public Widget, public IPointerHandler {
 public:
  static void Describe(TypeBuilder<Control>& type);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable itself and through every canvas group above it.
  bool AnswersTouches() const;

  void Affect(SubtreeEffect& effect) const override;

 protected:
  virtual void OnInteractableChanged() {}

 private:
  bool interactable_ = true;
};

}  // namespace engine
