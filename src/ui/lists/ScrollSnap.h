/*
 * Declares the page snapping of a scroll view: the drag callbacks hold the snapping off, and
 * Update does the rest.
 */
#pragma once

#include "core/events/VellAction.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace VellPackage {

// Lets a horizontal scroll view, on the same node, come to rest on whole pages.
class ScrollSnap : public Component, public IDragHandler {
 public:
  static void Describe(TypeBuilder<ScrollSnap>& type);

  void MoveToPage(int pageNum);
  void OnBeginDrag(const PointerEvent&) override { isDragging = true; }
  void OnEndDrag(const PointerEvent&) override { isDragging = false; }

  VellAction<int> OnPageChange;
  Handle<ScrollView> scrollRect;
  Handle<Node> contents;
  int currentPageNum = 0;
  // Update divides by this, so it must not be zero.
  float snapInterval = 1;
  float snapIntervalOffset = 0;
  float snapEnableSpeed = 10;  // Squared.
  float snapSpeed = 30;
  bool isDragging = false;

 protected:
  void OnCreated() override;
  // A drag cut short by disabling may never report its end, and a flag left set would keep the
  // snapping off.
  void OnDisabled() override { isDragging = false; }

 private:
  void Update() override;
  // The inverse of the page calculation in Update: page 2 at an interval of 300 lies at x = -600.
  float PageX(int pageNum) const { return -pageNum * snapInterval + snapIntervalOffset; }
  void SetX(float x);

  int oldPage = 0;
};

}  // namespace VellPackage
