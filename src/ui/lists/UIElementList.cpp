/*
 * Turns a count and a bind callback into a scrolling list. UpdateSlots reuses the slots at hand,
 * spawns or despawns the difference, then places the slots, sizes the contents and parks what is
 * out of view. Slots move between the elements node and the hide canvas, so child order need not
 * match the data index after scrolling; transList, refilled by each update, holds the index order
 * that PlaceSlots and MoveSelectMark rely on.
 */
#include "ui/lists/UIElementList.h"

#include <algorithm>
#include "engine/assets/data/DataReader.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "engine/widgets/layout/Layout.h"

namespace VellPackage {

void Describe(EnumBuilder<UIElementList::ListAxis>& type) {
  using enum UIElementList::ListAxis;
  type.Values<X, Y>();
}

void UIElementList::HideElement::Describe(TypeBuilder<HideElement>& type) {
  using T = HideElement;
  type.OptionalFields<&T::hideCanvas, &T::minAnchor, &T::maxAnchor>();
}

void UIElementList::Describe(TypeBuilder<UIElementList>& type) {
  using T = UIElementList;
  type.Fields<&T::spawnPool, &T::contentsRect, &T::hideElement, &T::axis, &T::elementNumInLine, &T::rectToCenterCount,
              &T::spacing>();
  type.OptionalFields<&T::elementRect, &T::noExistMark, &T::selectMark, &T::fitWindow>();
  type.Reader<&T::Read>();
}

// `in` names the node below which the list finds its parts, for a screen with several lists.
void UIElementList::Read(const Data& data, DataReader& reader) {
  reader.ReadFieldsIn(TypeOf<UIElementList>(), this, data);
}

int UIElementList::ChildCount() const {
  return Elements()->ChildCount() + (hideElement.hideCanvas ? hideElement.hideCanvas->ChildCount() : 0);
}

Handle<Node> UIElementList::GetChild(int num) const {
  if (num < 0 || num >= ChildCount()) return nullptr;
  const int shown = Elements()->ChildCount();
  // With 5 shown and 3 parked slots, number 6 is child 1 of the hide canvas.
  return num < shown ? Elements()->Child(num) : hideElement.hideCanvas->Child(num - shown);
}

void UIElementList::UpdateSlots(Handle<Node> original, UISpawnPool::Filter fits, int count, const NodeCallback& add,
                                const NodeCallback& remove) {
  // FitToWindow and AlignContents divide by this number.
  if (elementNumInLine <= 0) return ReportFault(Format("lineGroupSize is wrong : {0}", elementNumInLine));
  elementRect = Elements();
  // This must come before the children are counted, or a mark lying among the slots would be taken
  // for one.
  HideSelectMark();
  if (noExistMark) noExistMark->SetActive(count <= 0);
  const int existing = ChildCount();
  if (count <= 0) {
    // Slots given back here get no remove call, unlike the surplus ones further down.
    for (int i = existing - 1; i >= 0; --i) spawnPool.Despawn(GetChild(i));
    transList.clear();
    if (fitWindow) contentsRect->SetSize(Vec2(0));
    return;
  }

  // A screen fills its list as it opens, before the frame's layout has sized the window.
  if (fitWindow) Layout::Flush();
  // New slots go to the end of the combined count, behind the parked ones, so GetChild(i) still
  // finds the existing slots.
  const Handle<Node> nursery = hideElement.hideCanvas ? hideElement.hideCanvas : elementRect;
  transList.resize(count);
  for (int i = 0; i < count; ++i) {
    const Handle<Node> slot = i < existing ? GetChild(i) : spawnPool.SpawnNode(original, fits, nursery);
    // Fitted before the callback, so that a size set by the callback stands.
    FitToWindow(*slot);
    add(i, *slot);
    transList[i] = slot;
  }
  // Runs from the end, so that a despawned slot does not shift the numbers of those still to go.
  for (int i = existing - 1; i >= count; --i) {
    const Handle<Node> slot = GetChild(i);
    remove(i, *slot);
    spawnPool.Despawn(slot);
  }
  // The callbacks may have changed sizes, which PlaceSlots is about to read. Parking comes last
  // because it needs the final world positions.
  Layout::Flush();
  PlaceSlots();
  AlignContents(count);
  HideOffScreenUI();
}

void UIElementList::FitToWindow(Node& slot) const {
  if (!fitWindow) return;
  const int across = 1 - GrowingAxis();
  Vec2 size = slot.Size();
  // A window 600 wide with 3 slots in a line and a spacing of 20 gives each slot 200 - 20 = 180.
  // PlaceSlots then puts them at 10, 210 and 410, which leaves half a spacing at both edges.
  size[across] = fitWindow->Size()[across] / elementNumInLine - (elementNumInLine > 1 ? spacing[across] : 0);
  slot.SetSize(size);
}

// The cursor counts rightwards and downwards from the top left corner.
void UIElementList::PlaceSlots() {
  const int along = GrowingAxis();
  const int across = 1 - along;
  const float lineStart = elementNumInLine > 1 ? spacing[across] / 2 : 0;
  Vec2 cursor = spacing / 2.f;
  cursor[across] = lineStart;
  Vec2 extent(0);
  float lineLength = 0;
  int inLine = 0;
  for (Handle<Node> slot : transList) {
    const Vec2 size = slot->Size();
    slot->SetAnchoredPosition({cursor.x, -cursor.y});
    // The largest reach of any slot counts, so a last line that is not full still adds its height
    // or width.
    extent = glm::max(extent, cursor + size + spacing / 2.f);
    lineLength = std::max(lineLength, size[along]);
    cursor[across] += size[across] + spacing[across];
    if (++inLine < elementNumInLine) continue;
    inLine = 0;
    cursor[across] = lineStart;
    // The next line starts after the longest slot of this one, so slots of unequal size do not
    // overlap.
    cursor[along] += std::exchange(lineLength, 0) + spacing[along];
  }
  contentsRect->SetSize(extent);
}

void UIElementList::AlignContents(int count) {
  const bool centred = rectToCenterCount > 0 && count / elementNumInLine <= rectToCenterCount;
  Vec2 pivot = contentsRect->Pivot();
  // 1 is the top and 0 the left, so contents that are not centred are held by the edge where the
  // list begins.
  pivot[GrowingAxis()] = centred ? 0.5f : axis == ListAxis::Y ? 1 : 0;
  contentsRect->SetPivot(pivot);
}

bool UIElementList::MoveSelectMark(int index) {
  if (!selectMark || transList.empty()) return false;
  if (index < 0 || index >= std::ssize(transList)) {
    HideSelectMark();
    return false;
  }
  // With a hide canvas the mark stays outside the elements node, where HideOffScreenUI would move
  // it about like a slot.
  if (!hideElement.hideCanvas) selectMark->SetParent(Elements(), false);
  selectMark->SetAnchoredPosition(transList[index]->AnchoredPosition());
  if (fitWindow) selectMark->SetSize(transList[index]->Size());
  selectMark->SetActive(true);
  return true;
}

void UIElementList::HideSelectMark() {
  if (!selectMark) return;
  selectMark->SetParent(Elements()->Parent(), false);
  selectMark->SetActive(false);
}

void UIElementList::HideOffScreenUI() {
  if (!hideElement.hideCanvas) return;
  // Read once for the whole pass; IsVisible uses this stored scale, also when called from
  // elsewhere.
  _uiScale = contentsRect->WorldScale().x;
  const auto move = [this](Node& from, Handle<Node> to, bool visible) {
    // Changing the parent takes the child out of the list being walked, so the walk goes
    // backwards.
    for (int i = from.ChildCount() - 1; i >= 0; --i) {
      if (const Handle<Node> slot = from.Child(i); IsVisible(slot) == visible) slot->SetParent(to, false);
    }
  };
  move(*Elements(), hideElement.hideCanvas, false);
  move(*hideElement.hideCanvas, Elements(), true);
}

bool UIElementList::IsVisible(Handle<Node> r) const {
  // A dialog fills its list while it is still scaled to nothing.
  if (_uiScale == 0) return true;
  const Vec3 min = hideElement.minAnchor->WorldPosition();
  const Vec3 max = hideElement.maxAnchor->WorldPosition();
  const Vec3 corner = r->WorldPosition();
  const Vec2 size = r->Size() * _uiScale;
  // The corner is the slot's top, so the slot reaches down from it. In a window from 0 to 500, a
  // slot 50 high with its top at 520 still shows, while one at 560 does not.
  if (axis == ListAxis::Y) return max.y > corner.y - size.y && corner.y > min.y;
  return corner.x < max.x && min.x < corner.x + size.x;
}

}  // namespace VellPackage
