#pragma once

#include "engine/base/Event.h"
#include "engine/scene/templates/MethodCall.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A window onto a larger child, which the player drags, flings or moves with the wheel. Content smaller than the window
// rests where its pivot says. It runs on real time.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
 public:
  static void Describe(TypeBuilder<ScrollView>& type);

  // In units a second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  // 0 shows the content's left or bottom end, 1 its right or top end.
  Vec2 NormalizedPosition() const;
  void SetVerticalPosition(float position) { SetNormalizedPosition(1, position); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void Affect(SubtreeEffect& effect) const override;
  void PaintOver(Painter& painter) override;

  // Raised when the content has moved in the window, or either has changed its size.
  Event<> onScroll;
  std::vector<MethodCall> scroll;
  Handle<Node> content;
  bool horizontal = false;
  bool vertical = true;
  bool showBar = true;
  float radius = 0;

 protected:
  void OnEnabled() override;

 private:
  // The range of the content's shift from where it is now that keeps it inside its limits.
  struct Slack {
    float low, high;
  };

  void LateUpdate() override;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Rect ContentRect() const;
  Slack SlackOn(int axis) const;
  float Overshoot(int axis) const;
  void Shift(int axis, float distance);
  void SetNormalizedPosition(int axis, float position);
  void Glide(int axis, float seconds);
  void ReportMovement();

  Vec2 velocity_{0};
  bool dragging_ = false;
  Vec2 grabOffset_{0};
  Vec2 lastPosition_{0};
  Rect reportedContent_;
  Rect reportedWindow_;
};

}  // namespace engine
