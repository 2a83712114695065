/*
 * Keeps the size a node was given apart from the size the layout gave it, though both are written
 * to the same SizeDelta. The layout has to note each size it assigns; a delta that differs from
 * the noted one is then taken as given from outside. Rect changes made while the layout is not
 * placing the node ask for a new layout.
 */
#include "engine/widgets/layout/LayoutItem.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/layout/Layout.h"

namespace engine {
namespace {

void InvalidateUnlessPlacing(Node& node) {
  if (!Layout::IsPlacing(node)) Layout::Invalidate(node);
}

}  // namespace

void LayoutItem::Describe(TypeBuilder<LayoutItem>& type) {
  using T = LayoutItem;
  type.Base<Component>();
  type.Field<&T::width_>().NodeKey();
  type.Field<&T::height_>().NodeKey();
  type.Field<&T::minWidth_>().NodeKey();
  type.Field<&T::minHeight_>().NodeKey();
  type.Field<&T::grow_>().NodeKey();
  type.Field<&T::ignoreLayout_>().NodeKey();
  type.AfterLoad<&T::ApplyWrittenSize>();
}

LayoutItem& LayoutItem::Of(Node& node) {
  const Handle<LayoutItem> item = node.GetComponent<LayoutItem>();
  return item ? *item : *node.AddComponent<LayoutItem>();
}

void LayoutItem::ApplyWrittenSize() {
  const Vec2 size = GetNode()->SizeDelta();
  // A written width of 200 with height 0 turns a delta of (50, 30) into (200, 30).
  GetNode()->SetSizeDelta({width_ > 0 ? width_ : size.x, height_ > 0 ? height_ : size.y});
}

Vec2 LayoutItem::OwnSize() {
  constexpr float kSame = 0.01f;
  const Node& node = *GetNode();
  for (int axis : {0, 1}) {
    // After 120 was assigned, a delta of 120 leaves the own size as it was, while 150 becomes the
    // own size. The noted size starts at -1, so a first delta of 0 or more counts as given.
    if (std::abs(node.SizeDelta()[axis] - assignedSize_[axis]) < kSame) continue;
    const bool stretched = node.AnchorMin()[axis] != node.AnchorMax()[axis];
    ownSize_[axis] = stretched ? 0 : node.SizeDelta()[axis];
  }
  return ownSize_;
}

// Skipped after an assignment, the layout's own result would pass for a given size, and the axis
// would stop following its content.
void LayoutItem::NoteAssignedSize() { assignedSize_ = GetNode()->SizeDelta(); }

void LayoutItem::SetMinSize(Vec2 size) {
  minWidth_ = size.x;
  minHeight_ = size.y;
  Layout::Invalidate(*GetNode());
}

void LayoutItem::OnRectChanged() { InvalidateUnlessPlacing(*GetNode()); }

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type) {
  type.Base<Component>();
  type.Fields<&SizeFitter::horizontal, &SizeFitter::vertical>();
}

void SizeFitter::OnEnabled() { Layout::Invalidate(*GetNode()); }
void SizeFitter::OnRectChanged() { InvalidateUnlessPlacing(*GetNode()); }

}  // namespace engine
