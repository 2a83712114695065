/*
 * Moves a content node inside a window by drag, wheel and fling, and keeps it within limits.
 * Everything is measured as a shift from where the content is now: SlackOn gives the permitted
 * range, and dragging, gliding and the normalized position are worked out from it. Input handlers
 * move the content at once, while LateUpdate tracks the drag's speed or glides, and then reports
 * the movement. Glide compares against the last reported rectangles, so it must run before
 * ReportMovement replaces them.
 */
#include "engine/widgets/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Theme.h"
#include "engine/paint/Painter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/layout/Layout.h"

namespace engine {
namespace {

constexpr float kFriction = 4;     // a fling glides its speed divided by this
constexpr float kSpringRate = 14;  // a second, back from beyond an end
constexpr float kStretch = 0.35f;  // of the finger's way beyond an end
constexpr float kRestSpeed = 2;    // units a second
constexpr float kRestDistance = 0.25f;
constexpr float kSpeedSmoothing = 20;
constexpr float kUnitsPerNotch = 90;

constexpr float kBarBreadth = 5;
constexpr float kBarInset = 4;
constexpr float kBarShortest = 32;

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
  using T = ScrollView;
  type.Base<Widget>();
  type.Fields<&T::content, &T::horizontal, &T::vertical, &T::showBar, &T::radius, &T::scroll>();
}

void ScrollView::OnEnabled() {
  velocity_ = Vec2(0);
  dragging_ = false;
  // Forgetting the window makes the next Glide see a resize, so that content beyond its limits
  // jumps into place without a spring.
  reportedWindow_ = {};
}

// In the window's space. The content is its direct child.
Rect ScrollView::ContentRect() const {
  const Rect local = content->LocalRect();
  const Vec2 origin = Vec2(content->LocalPosition());
  return {origin + local.min, origin + local.max};
}

ScrollView::Slack ScrollView::SlackOn(int axis) const {
  const Rect window = GetNode()->LocalRect();
  const Rect rect = ContentRect();
  const float alignedAtMax = window.max[axis] - rect.max[axis];
  const float alignedAtMin = window.min[axis] - rect.min[axis];
  // A window of 0 to 100 over content of 0 to 300 gives the range -200 to 0. Content of 0 to 40
  // would give 60 and 0, the wrong way round, so its pivot picks one resting shift between them.
  if (alignedAtMax <= alignedAtMin) return {alignedAtMax, alignedAtMin};
  const float rest = Lerp(alignedAtMin, alignedAtMax, content->Pivot()[axis]);
  return {rest, rest};
}

// How far the content lies beyond its limits.
float ScrollView::Overshoot(int axis) const {
  const Slack slack = SlackOn(axis);
  // The permitted shift nearest to 0 is the way back, and its negative is the overshoot. Inside
  // the limits it is 0.
  return -Clamp(0.f, slack.low, slack.high);
}

void ScrollView::Shift(int axis, float distance) {
  if (distance == 0) return;
  Vec2 position = content->AnchoredPosition();
  position[axis] += distance;
  content->SetAnchoredPosition(position);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Slack x = SlackOn(0);
  const Slack y = SlackOn(1);
  return {InverseLerp(x.high, x.low, 0), InverseLerp(y.high, y.low, 0)};
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  // Sizes must be settled first, or the range would be that of the old content.
  Layout::Flush();
  const Slack slack = SlackOn(axis);
  Shift(axis, Lerp(slack.high, slack.low, position));
  velocity_[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity_ = Vec2(0);
  lastPosition_ = content->AnchoredPosition();
  // Taken from where the press began, so the way the finger went before the drag was recognised is
  // not lost.
  grabOffset_ = lastPosition_ - Canvas::ScreenToLocal(*GetNode(), event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  // The shift is worked out afresh from the grab point, so stretch does not add up. With the
  // content at its upper limit, a finger 100 units on moves it by 35. On the next event the limit
  // is at -35 and 65 is wanted, which gives -35 + 100 * 0.35 = 0, so it stays put.
  const Vec2 wanted = Canvas::ScreenToLocal(*GetNode(), event.position) + grabOffset_ - content->AnchoredPosition();
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const Slack slack = SlackOn(axis);
    const float allowed = Clamp(wanted[axis], slack.low, slack.high);
    Shift(axis, allowed + (wanted[axis] - allowed) * kStretch);
  }
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(float notches) {
  const int axis = vertical ? 1 : 0;
  const Slack slack = SlackOn(axis);
  // The clamp keeps the wheel from stretching beyond an end.
  Shift(axis, Clamp(notches * (vertical ? -kUnitsPerNotch : kUnitsPerNotch), slack.low, slack.high));
  velocity_ = Vec2(0);
}

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  Layout::Flush();
  if (dragging_) {
    const Vec2 position = content->AnchoredPosition();
    // At 60 frames a second the speed goes a third of the way to the newest one each frame. A
    // finger that rests before it lifts therefore leaves little fling.
    velocity_ = Lerp(velocity_, (position - lastPosition_) / seconds, seconds * kSpeedSmoothing);
    lastPosition_ = position;
  } else {
    for (int axis : {0, 1}) {
      if (Scrolls(axis)) Glide(axis, seconds);
    }
  }
  ReportMovement();
}

void ScrollView::Glide(int axis, float seconds) {
  const float overshoot = Overshoot(axis);
  const bool beyond = std::abs(overshoot) > kRestDistance;
  const bool resized = glm::distance(ContentRect().Size(), reportedContent_.Size()) > kRestDistance ||
                       GetNode()->LocalRect() != reportedWindow_;
  // After a resize the whole overshoot is undone at once. Otherwise a frame of 1/60 second takes
  // back about a fifth of it, and the exponential keeps the pace independent of the frame rate.
  const float springBack = resized ? 1 : 1 - std::exp(-kSpringRate * seconds);

  float& speed = velocity_[axis];
  speed *= std::exp(-(beyond ? 2 * kSpringRate : kFriction) * seconds);
  if (std::abs(speed) < kRestSpeed) speed = 0;
  Shift(axis, speed * seconds - (beyond ? overshoot * springBack : 0));
}

void ScrollView::ReportMovement() {
  if (ContentRect() == reportedContent_ && GetNode()->LocalRect() == reportedWindow_) return;
  reportedContent_ = ContentRect();
  reportedWindow_ = GetNode()->LocalRect();
  for (const MethodCall& call : std::vector(scroll)) call.Invoke(NormalizedPosition());
  onScroll.Raise();
}

void ScrollView::Affect(SubtreeEffect& effect) const {
  effect.clips = true;
  effect.clipRadius = radius;
}

// A thin bar along the right or the bottom edge says that there is more.
void ScrollView::PaintOver(Painter& painter) {
  if (!showBar || !content) return;
  const int axis = vertical ? 1 : 0;
  const Rect window = GetNode()->LocalRect();
  if (content->Size()[axis] <= window.Size()[axis] + 1) return;

  const float track = window.Size()[axis] - 2 * kBarInset;
  // A window of 400 over content of 1600 has a track of 392 and a bar of 98, which leaves 294 to
  // travel.
  const float length = std::max(track * window.Size()[axis] / content->Size()[axis], kBarShortest);
  // This settles the breadth and the edge; both ends along the scrolling axis are set below.
  Rect bar = vertical ? Rect{window.max - kBarBreadth, window.max} : Rect{window.min, window.min + kBarBreadth};
  bar.min[axis] = window.min[axis] + kBarInset + (track - length) * NormalizedPosition()[axis];
  bar.max[axis] = bar.min[axis] + length;
  painter.DrawBox(bar, {Theme::GetColor("scrollBar"), BoxStyle::kPill});
}

}  // namespace engine
