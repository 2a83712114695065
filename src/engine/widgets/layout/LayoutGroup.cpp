/*
 * Measures a group and places its children through hooks that see only the space inside the
 * padding. The children that take part are collected afresh for each measure, so no list goes
 * stale. Width comes first, and height is then measured for that width.
 */
#include "engine/widgets/layout/LayoutGroup.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/layout/LayoutItem.h"

namespace engine {

void Padding::Describe(TypeBuilder<Padding>& type) {
  type.Fields<&Padding::left, &Padding::top, &Padding::right, &Padding::bottom>();
  type.Reader<&Padding::Read>();
}

void Padding::Read(const Data& data, DataReader& reader) {
  if (data.IsScalar()) {
    left = top = right = bottom = data.AsFloat();
  } else if (data.IsList() && data.Items().size() == 2) {
    // [24, 10] gives 24 at the left and right, 10 at the top and bottom.
    left = right = data.Items()[0].AsFloat();
    top = bottom = data.Items()[1].AsFloat();
  } else {
    reader.ReadFields(TypeOf<Padding>(), this, data);
  }
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Base<Widget>();
  type.Fields<&LayoutGroup::padding, &LayoutGroup::gap, &LayoutGroup::collapse>();
}

bool LayoutGroup::TakesPlace(Node& child) {
  if (!child.IsActiveSelf() || LayoutItem::Of(child).IgnoresLayout()) return false;
  // Asks nested groups in turn, so a collapsing group that holds only empty collapsing groups
  // vanishes too.
  const Handle<LayoutGroup> group = child.GetComponent<LayoutGroup>();
  return !group || !group->collapse || !group->CollectItems().empty();
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
  Items items;
  for (const auto& child : GetNode()->ChildNodes()) {
    if (TakesPlace(*child)) items.push_back(child.get());
  }
  return items;
}

float LayoutGroup::PreferredWidth() { return ContentWidth(CollectItems()) + padding.Total().x; }

float LayoutGroup::PreferredHeight(float width) {
  return ContentHeight(CollectItems(), std::max(width - padding.Total().x, 0.f)) + padding.Total().y;
}

Vec2 LayoutGroup::PreferredSize(float availableWidth) {
  // With 300 preferred and 200 available, the height is that of the content at 200.
  const float width = std::min(PreferredWidth(), availableWidth);
  return {width, PreferredHeight(width)};
}

void LayoutGroup::Arrange() { PlaceItems(CollectItems(), glm::max(GetNode()->Size() - padding.Total(), Vec2(0))); }

void LayoutGroup::OnRectChanged() {
  // Without this test, each size the layout gives would ask for another layout.
  if (!Layout::IsPlacing(*GetNode())) InvalidateLayout();
}

}  // namespace engine
