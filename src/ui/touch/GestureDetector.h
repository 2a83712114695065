#pragma once

#include "core/events/VellAction.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"

namespace VellPackage {

// Reports a straight slide over its node, at most once for each drag.
class GestureDetector : public Component, public IDragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { OnDrag(event); }

  VellAction<> onSlideUp, onSlideDown, onSlideLeft, onSlideRight;
  // In pixels: how far a slide must go, and how far it may stray sideways.
  float slideDistance = 0;
  float slideShortDistance = 0;

 protected:
  void OnCreated() override;

 private:
  void Detect(float way, const VellAction<>& forwards, const VellAction<>& backwards);

  Vec2 dragStartPos{0};
  bool isEventOccur = false;
};

}  // namespace VellPackage
