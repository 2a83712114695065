/*
 * Each frame works out the page nearest to the contents' position, reports a change, and eases the
 * contents onto that page once the view is slow and not being dragged. MoveToPage jumps there
 * directly, and its page change is reported by the next Update.
 */
#include "ui/lists/ScrollSnap.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "engine/widgets/controls/ScrollView.h"

namespace VellPackage {

void ScrollSnap::Describe(TypeBuilder<ScrollSnap>& type) {
  using T = ScrollSnap;
  type.Base<Component>();
  type.Fields<&T::scrollRect, &T::snapInterval, &T::snapIntervalOffset, &T::snapEnableSpeed, &T::snapSpeed>();
  type.Field<&T::contents>().Optional();
  type.Methods<&T::MoveToPage>();
}

void ScrollSnap::OnCreated() {
  if (!contents) contents = scrollRect->content;
}

void ScrollSnap::MoveToPage(int pageNum) {
  if (!contents) return;
  SetX(PageX(pageNum));
  // Speed left over from a fling would carry the view off the page again.
  scrollRect->SetVelocity(Vec2(0));
}

void ScrollSnap::Update() {
  if (!contents) return;
  // Contents move left as pages go up, hence the minus: with an interval of 300 and no offset, x =
  // -640 gives 2.13, so page 2.
  currentPageNum = -RoundToInt((contents->AnchoredPosition().x - snapIntervalOffset) / snapInterval);
  if (currentPageNum != oldPage) OnPageChange.Raise(currentPageNum);
  oldPage = currentPageNum;

  const Vec2 velocity = scrollRect->Velocity();
  if (isDragging || glm::dot(velocity, velocity) >= snapEnableSpeed) return;
  SetX(Lerp(contents->AnchoredPosition().x, PageX(currentPageNum), Time::Delta() * snapSpeed));
}

void ScrollSnap::SetX(float x) { contents->SetAnchoredPosition({x, contents->AnchoredPosition().y}); }

}  // namespace VellPackage
