#pragma once

#include "engine/scene/Layers.h"
#include "engine/widgets/PointerEvents.h"
#include "screens/building/WorldOverlay.h"

namespace engine {
class CanvasGroup;
}

namespace VellPackage::Tycoon {
class InteriorItem;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Sits on the selected piece, and drags it across the floor, onto tables or along the walls.
class UIFurnitureMoveHandle : public WorldOverlay, public IDragHandler {
 public:
  static void Describe(TypeBuilder<UIFurnitureMoveHandle>& type);

  UIFurnitureMoveHandle() { onUpdate = true; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { EndDrag(); }
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<CanvasGroup> canvasGroup;
  // From the finger to the handle, on a screen 720 pixels high. The piece is half as far again.
  Vec2 Offset{0};
  LayerMask floorMask, wallMask, onTableMask;

 protected:
  void DoOnEnable() override;
  void DoOnDisable() override;
  void PlaceMarkers() override;

 private:
  void MovePieceTo(Vec2 screenPoint) const;
  void EndDrag();
  void CatchTouches(bool catches) const;
  void AdvanceTutorial() const;

  Handle<Node> anchor;  // The handle's own rectangle.
  bool isInit = false;
  bool isDrag = false;
  const InteriorItem* item = nullptr;
  LayerMask currentMask;
  float lastDragTime = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
