/*
 * Collects nodes whose layout is out of date and rebuilds them together. Flush climbs from each
 * node to the outermost group that its size can affect, and RebuildTop sizes that node. Assign
 * then has the node's group arrange its children, which come back through Place and Assign, so
 * sizes are handed down the tree. Preferred sizes travel the other way, asked from the group or
 * widgets of each node.
 */
#include "engine/widgets/layout/Layout.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/Fault.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "engine/widgets/layout/LayoutItem.h"

namespace engine::Layout {
namespace {

// A rebuild can resize anchored nodes below it, whose own groups then follow in the next round.
constexpr int kMostRounds = 16;

std::vector<Handle<Node>> changed;
const Node* placing = nullptr;
bool flushing = false;
int64_t rebuildCount = 0;

template <class T>
T* Enabled(const Node& node) {
  T* component = node.GetComponent<T>().Get();
  return component && component->IsEnabled() ? component : nullptr;
}

bool IsInGroup(Node& node) {
  const Handle<Node> parent = node.Parent();
  return parent && Enabled<LayoutGroup>(*parent) && !LayoutItem::Of(node).IgnoresLayout();
}

// Climbs while the parent lays the node out, since a child's new size can change every group above
// it.
Node& TopOfGroups(Node& node) { return IsInGroup(node) ? TopOfGroups(*node.Parent()) : node; }

// A group speaks for its node; without one, the largest of the node's widgets does.
float ContentLength(Node& node, int axis, float width) {
  if (LayoutGroup* group = Enabled<LayoutGroup>(node)) {
    return axis == 0 ? group->PreferredWidth() : group->PreferredHeight(width);
  }
  float length = 0;
  for (const auto& component : node.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (widget && widget->IsEnabled()) length = std::max(length, widget->PreferredSize(width)[axis]);
  }
  return length;
}

float PreferredLength(Node& node, int axis, float width) {
  LayoutItem& item = LayoutItem::Of(node);
  const float own = item.OwnSize()[axis];
  // A size of its own replaces the content's, and the minimum holds for both: no own size, content
  // of 80 and a minimum of 100 give 100.
  return std::max(own > 0 ? own : ContentLength(node, axis, width), item.MinSize()[axis]);
}

template <class Change>
void Assign(Node& node, Change change) {
  LayoutItem& item = LayoutItem::Of(node);
  // OwnSize is asked before the change and NoteAssignedSize called after it, so the order matters
  // although the result is not used here.
  item.OwnSize();
  const Node* outer = std::exchange(placing, &node);
  change();
  // Restored before the children are arranged, so IsPlacing holds for a node just while its own
  // rectangle is being set. The old value is kept because changes can nest.
  placing = outer;
  item.NoteAssignedSize();
  if (LayoutGroup* group = Enabled<LayoutGroup>(node)) group->Arrange();
}

void RebuildTop(Node& node) {
  const SizeFitter* fitter = Enabled<SizeFitter>(node);
  const bool isGroup = Enabled<LayoutGroup>(node);
  if (!fitter && !isGroup) return;
  ++rebuildCount;

  LayoutItem& item = LayoutItem::Of(node);
  Vec2 size = node.Size();
  // Width comes before height, because the height is asked for at the new width.
  for (int axis : {0, 1}) {
    const bool fitted = fitter && (axis == 0 ? fitter->horizontal : fitter->vertical);
    // A group without a fitter still wraps its content on an axis where its anchors coincide and
    // it has no size of its own.
    const bool wraps = isGroup && item.OwnSize()[axis] <= 0 && node.AnchorMin()[axis] == node.AnchorMax()[axis];
    if (!fitted && !wraps) continue;
    size[axis] = std::max(ContentLength(node, axis, axis == 0 ? Widget::kUnlimited : size.x), item.MinSize()[axis]);
  }
  // Runs even when the size stays the same, as the children may still need arranging.
  Assign(node, [&] {
    if (size != node.Size()) node.SetSize(size);
  });
}

}  // namespace

void Invalidate(Node& node) {
  // Drops immediate repeats cheaply; Flush sorts out the others.
  if (changed.empty() || changed.back() != &node) changed.push_back(&node);
}

void Flush() {
  if (flushing || changed.empty()) return;
  flushing = true;
  // The limit ends a circle of nodes that keep changing one another. What is left after the last
  // round waits in `changed` for the next Flush.
  for (int round = 0; round < kMostRounds && !changed.empty(); ++round) {
    std::unordered_set<const Node*> done;
    // Emptying the list first lets nodes invalidated during this round gather for the next one
    // without disturbing the loop.
    for (Handle<Node> node : std::exchange(changed, {})) {
      if (!node || !node->IsActive()) continue;
      Node& top = TopOfGroups(*node);
      // Several changed nodes under one top cost a single rebuild a round.
      if (done.insert(&top).second) Guarded("layout", [&] { RebuildTop(top); });
    }
  }
  flushing = false;
}

void Rebuild(Node& node) { RebuildTop(TopOfGroups(node)); }
int64_t RebuildCount() { return rebuildCount; }

float PreferredWidth(Node& node) { return PreferredLength(node, 0, Widget::kUnlimited); }
float PreferredHeight(Node& node, float width) { return PreferredLength(node, 1, width); }

void Place(Node& child, Vec2 topLeft, Vec2 size) {
  constexpr Vec2 kTopLeft{0, 1};
  // `topLeft` counts downwards and anchored positions upwards, hence the sign. A corner of (10,
  // 20), size (100, 40) and centred pivot give (10 + 50, -20 - 20) = (60, -40).
  const Vec2 position = Vec2(topLeft.x, -topLeft.y) + size * (child.Pivot() - kTopLeft);
  Assign(child, [&] {
    // Anchors go first, since size delta and position are relative to them; with both at one point
    // the delta is the size itself.
    if (child.AnchorMin() != kTopLeft || child.AnchorMax() != kTopLeft) child.SetAnchors(kTopLeft, kTopLeft);
    if (child.SizeDelta() != size) child.SetSizeDelta(size);
    if (child.AnchoredPosition() != position) child.SetAnchoredPosition(position);
  });
}

bool IsPlacing(const Node& node) { return placing == &node; }

}  // namespace engine::Layout
