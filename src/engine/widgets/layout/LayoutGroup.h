#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// In data: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;

  static void Describe(TypeBuilder<Padding>& type);
  void Read(const Data& data, DataReader& reader);

  Vec2 TopLeft() const { return {left, top}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

// Sizes and places its active children. On an axis where its own node has no size, it wraps them.
class LayoutGroup : public Widget {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  Vec2 PreferredSize(float availableWidth) final;
  float PreferredWidth();
  float PreferredHeight(float width);
  void Arrange();

  Padding padding;
  float gap = 12;
  bool collapse = false;  // while it is empty it takes no place, and no gap, in the group around it

 protected:
  using Items = std::vector<Node*>;

  // All three measure inside the padding.
  virtual float ContentWidth(const Items& items) = 0;
  virtual float ContentHeight(const Items& items, float width) = 0;
  virtual void PlaceItems(const Items& items, Vec2 room) = 0;
  float GapsBetween(size_t count) const { return count > 1 ? gap * (count - 1) : 0; }

  void OnEnabled() override { InvalidateLayout(); }
  void OnChildrenChanged() override { InvalidateLayout(); }
  void OnParentChanged() override { InvalidateLayout(); }
  void OnRectChanged() override;

 private:
  static bool TakesPlace(Node& child);
  Items CollectItems() const;
};

}  // namespace engine
