#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

namespace engine {

// Equal cells, filled row by row. They share the width and are as high as the highest item; an item with a size of its
// own is centred in its cell.
class Grid : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<Grid>& type);

  int columns = 2;
  bool fillHeight = false;  // the rows share the grid's height

 protected:
  float ContentWidth(const Items& items) override;
  float ContentHeight(const Items& items, float width) override;
  void PlaceItems(const Items& items, Vec2 room) override;

 private:
  size_t ColumnCount() const;
  size_t RowCount(const Items& items) const;
  float CellWidth(float width) const;
  float HighestItem(const Items& items, float cellWidth) const;
};

}  // namespace engine
