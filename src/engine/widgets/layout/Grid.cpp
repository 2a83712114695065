/*
 * Measures and places items in cells of equal size. Width is settled first, from the column count,
 * because the height of an item can depend on it. The same helpers serve measuring and placing, so
 * that the height asked for fits the cells placed later.
 */
#include "engine/widgets/layout/Grid.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/layout/LayoutItem.h"

namespace engine {

void Grid::Describe(TypeBuilder<Grid>& type) {
  type.Base<LayoutGroup>();
  type.Field<&Grid::columns>().Shorthand();
  type.Field<&Grid::fillHeight>();
}

size_t Grid::ColumnCount() const { return std::max(columns, 1); }
// Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
size_t Grid::RowCount(const Items& items) const { return (items.size() + ColumnCount() - 1) / ColumnCount(); }
float Grid::CellWidth(float width) const { return std::max(width - GapsBetween(ColumnCount()), 0.f) / ColumnCount(); }

float Grid::HighestItem(const Items& items, float cellWidth) const {
  float height = 0;
  for (Node* item : items) height = std::max(height, Layout::PreferredHeight(*item, cellWidth));
  return height;
}

float Grid::ContentWidth(const Items& items) {
  float widest = 0;
  for (Node* item : items) widest = std::max(widest, Layout::PreferredWidth(*item));
  return widest * ColumnCount() + GapsBetween(ColumnCount());
}

float Grid::ContentHeight(const Items& items, float width) {
  return HighestItem(items, CellWidth(width)) * RowCount(items) + GapsBetween(RowCount(items));
}

void Grid::PlaceItems(const Items& items, Vec2 room) {
  // No items means no rows, and the height below is divided by the rows.
  if (items.empty()) return;
  const size_t rows = RowCount(items);
  const float width = CellWidth(room.x);
  const Vec2 cell{width, fillHeight ? (room.y - GapsBetween(rows)) / rows : HighestItem(items, width)};
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 own = LayoutItem::Of(*items[i]).OwnSize();
    const Vec2 size{own.x > 0 ? own.x : cell.x, own.y > 0 ? own.y : cell.y};
    // In 3 columns, item 4 goes to column 1 of row 1, counted from 0, with rows running downwards.
    const Vec2 corner = Vec2(i % ColumnCount(), i / ColumnCount()) * (cell + gap);
    // An item 60 wide in a cell of 100 starts 20 in.
    Layout::Place(*items[i], padding.TopLeft() + corner + (cell - size) * 0.5f, size);
  }
}

}  // namespace engine
