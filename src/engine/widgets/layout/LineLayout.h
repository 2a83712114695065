#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

namespace engine {

// Start is the left or the top. Stretch fills the line's breadth, or along the line spreads the items to both ends.
enum class Alignment { Start, Center, End, Stretch };
void Describe(EnumBuilder<Alignment>& type);

// What rows and columns share: items one after another, of which some grow into the spare room.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<LineLayout>& type);

  Alignment align;                       // across the line
  Alignment justify = Alignment::Start;  // along it

 protected:
  explicit LineLayout(Alignment defaultAlign) : align(defaultAlign) {}

  // `lengths` come in as the items' preferred ones.
  float WrappedLength(const Items& items, const std::vector<float>& lengths) const;
  void ShareSpareRoom(const Items& items, std::vector<float>& lengths, int axis, float room) const;
  void PlaceAlong(const Items& items, const std::vector<float>& lengths, const std::vector<float>& breadths, int axis,
                  Vec2 room) const;
  bool Stretches(Node& item, int acrossAxis) const;
};

// Left to right. Items without a size of their own give way when the row is too narrow.
class Row : public LineLayout {
 public:
  Row() : LineLayout(Alignment::Center) {}

 protected:
  float ContentWidth(const Items& items) override;
  float ContentHeight(const Items& items, float width) override;
  void PlaceItems(const Items& items, Vec2 room) override;

 private:
  std::vector<float> Widths(const Items& items, float room) const;
};

// Top to bottom.
class Column : public LineLayout {
 public:
  Column() : LineLayout(Alignment::Stretch) {}

 protected:
  float ContentWidth(const Items& items) override;
  float ContentHeight(const Items& items, float width) override;
  void PlaceItems(const Items& items, Vec2 room) override;

 private:
  std::vector<float> Widths(const Items& items, float room) const;
};

}  // namespace engine
