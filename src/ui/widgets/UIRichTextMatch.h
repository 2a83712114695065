#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Label;
}  // namespace engine

namespace VellPackage {

// Keeps one label's text the same as another's.
class UIRichTextMatch : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<UIRichTextMatch>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<Label> tSource;
  Handle<Label> tTarget;
};

}  // namespace VellPackage
