#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// Shows an arrow on each side on which a screen-wide horizontal strip has more to scroll to.
class ScrollIndicator : public Component {
 public:
  static void Describe(TypeBuilder<ScrollIndicator>& type);

  void Init();
  // Bound to the strip's scroll event.
  void UpdateScrollSideArrow();

  Handle<Node> leftArrowObj;
  Handle<Node> rightArrowObj;
  Handle<Node> contents;
  float categoryScrollWidth = 0;
  float categoryScrollRightX = 0;

 protected:
  void OnEnabled() override { Init(); }
};

}  // namespace VellPackage
