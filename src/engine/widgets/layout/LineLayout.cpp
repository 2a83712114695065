/*
 * Lays items in a line along one axis, with the list of lengths and the list of breadths matching
 * the items by index. Widths are settled before heights in both directions, because a height is
 * measured for a given width. A row therefore shares out its spare room before it measures
 * heights, a column afterwards. The axis is passed as an index, so sharing and placing serve both.
 */
#include "engine/widgets/layout/LineLayout.h"

#include <algorithm>
#include <numeric>

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/layout/LayoutItem.h"

namespace engine {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.f); }
float Largest(const std::vector<float>& values) { return values.empty() ? 0 : std::ranges::max(values); }

float OffsetIn(float spare, Alignment alignment) {
  // Stretch falls through to the middle, which centres an item that keeps its own breadth. A
  // negative spare makes centred content stick out equally at both ends.
  return alignment == Alignment::Start ? 0 : alignment == Alignment::End ? spare : spare / 2;
}

std::vector<float> PreferredWidths(const std::vector<Node*>& items) {
  std::vector<float> widths;
  for (Node* item : items) widths.push_back(Layout::PreferredWidth(*item));
  return widths;
}

std::vector<float> PreferredHeights(const std::vector<Node*>& items, const std::vector<float>& widths) {
  std::vector<float> heights;
  for (size_t i = 0; i < items.size(); ++i) heights.push_back(Layout::PreferredHeight(*items[i], widths[i]));
  return heights;
}

// Takes `excess` from the widest of the items that have no width of their own, so that short labels stay whole.
void GiveWay(const std::vector<Node*>& items, std::vector<float>& widths, float excess) {
  std::vector<size_t> flexible;
  // Becomes what the flexible items may take together: widths 50, 100 and 150 with an excess of 90
  // leave 210.
  float room = -excess;
  for (size_t i = 0; i < items.size(); ++i) {
    if (LayoutItem::Of(*items[i]).OwnSize().x > 0) continue;
    flexible.push_back(i);
    room += widths[i];
  }
  // From narrow to wide, so that what a narrow item leaves unused raises the share of the wider
  // ones.
  std::ranges::stable_sort(flexible, {}, [&](size_t i) { return widths[i]; });
  size_t left = flexible.size();
  for (size_t i : flexible) {
    // With 210 for 50, 100 and 150, the shares are 70, 80 and 80, giving 50, 80 and 80. A minimum
    // above the share is kept and the wider items pay for it; if those are at their minimum too,
    // the row stays too wide.
    widths[i] = std::max(std::min(widths[i], room / left--), LayoutItem::Of(*items[i]).MinSize().x);
    room -= widths[i];
  }
}

}  // namespace

void Describe(EnumBuilder<Alignment>& type) {
  using enum Alignment;
  type.Values<Start, Center, End, Stretch>();
}

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
  type.Base<LayoutGroup>();
  type.Fields<&LineLayout::align, &LineLayout::justify>();
}

// Long enough that every growing item's share holds its content.
float LineLayout::WrappedLength(const Items& items, const std::vector<float>& lengths) const {
  float fixed = GapsBetween(items.size());
  float shares = 0;
  float lengthPerShare = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const float grow = LayoutItem::Of(*items[i]).Grow();
    if (grow > 0) {
      shares += grow;
      lengthPerShare = std::max(lengthPerShare, lengths[i] / grow);
    } else {
      fixed += lengths[i];
    }
  }
  // With gap 12, a fixed item of 100 and growing ones of 50 (grow 1) and 160 (grow 2), a share
  // needs 80, so the length is 124 + 3 * 80 = 364.
  return fixed + shares * lengthPerShare;
}

void LineLayout::ShareSpareRoom(const Items& items, std::vector<float>& lengths, int axis, float room) const {
  float spare = room - GapsBetween(items.size());
  float shares = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const float grow = LayoutItem::Of(*items[i]).Grow();
    shares += grow;
    if (grow <= 0) spare -= lengths[i];
  }
  for (size_t i = 0; i < items.size(); ++i) {
    const LayoutItem& item = LayoutItem::Of(*items[i]);
    // The preferred length of a growing item plays no part here: 200 spare with grows 1 and 3
    // gives 50 and 150. A minimum that lifts one item is not taken from the others, so the sum can
    // exceed the room.
    if (item.Grow() > 0) lengths[i] = std::max(spare * item.Grow() / shares, item.MinSize()[axis]);
  }
}

bool LineLayout::Stretches(Node& item, int acrossAxis) const {
  return align == Alignment::Stretch && LayoutItem::Of(item).OwnSize()[acrossAxis] <= 0;
}

void LineLayout::PlaceAlong(const Items& items, const std::vector<float>& lengths, const std::vector<float>& breadths,
                            int axis, Vec2 room) const {
  const int across = 1 - axis;
  const float spare = room[axis] - Sum(lengths) - GapsBetween(items.size());
  const bool spreads = justify == Alignment::Stretch && items.size() > 1 && spare > 0;
  // Three items of 60 in a room of 300 with gap 12 leave 96, so the step is 12 + 48 and they start
  // at 0, 120 and 240, the last ending at 300.
  const float step = gap + (spreads ? spare / (items.size() - 1) : 0);
  float cursor = spreads ? 0 : OffsetIn(spare, justify);
  for (size_t i = 0; i < items.size(); ++i) {
    Vec2 corner;
    Vec2 size;
    size[axis] = lengths[i];
    size[across] = Stretches(*items[i], across) ? room[across] : breadths[i];
    corner[axis] = cursor;
    corner[across] = OffsetIn(room[across] - size[across], align);
    Layout::Place(*items[i], padding.TopLeft() + corner, size);
    cursor += lengths[i] + step;
  }
}

std::vector<float> Row::Widths(const Items& items, float room) const {
  constexpr float kRoundingSlack = 0.01f;
  std::vector<float> widths = PreferredWidths(items);
  ShareSpareRoom(items, widths, kX, room);
  const float excess = Sum(widths) + GapsBetween(items.size()) - room;
  // The slack keeps float rounding in the shares from counting as an excess.
  if (excess > kRoundingSlack) GiveWay(items, widths, excess);
  return widths;
}

float Row::ContentWidth(const Items& items) { return WrappedLength(items, PreferredWidths(items)); }

float Row::ContentHeight(const Items& items, float width) {
  return Largest(PreferredHeights(items, Widths(items, width)));
}

void Row::PlaceItems(const Items& items, Vec2 room) {
  // The same widths as in measuring the height, so the items are placed at the widths their
  // heights were measured for.
  const std::vector<float> widths = Widths(items, room.x);
  PlaceAlong(items, widths, PreferredHeights(items, widths), kX, room);
}

std::vector<float> Column::Widths(const Items& items, float room) const {
  std::vector<float> widths;
  for (Node* item : items) {
    const bool hasOwn = LayoutItem::Of(*item).OwnSize().x > 0;
    // In a room of 200, an unstretched item that prefers 260 is cut to 200, but one with an own
    // width of 260 keeps it and sticks out.
    widths.push_back(Stretches(*item, kX) ? room : std::min(Layout::PreferredWidth(*item), hasOwn ? kUnlimited : room));
  }
  return widths;
}

float Column::ContentWidth(const Items& items) { return Largest(PreferredWidths(items)); }

float Column::ContentHeight(const Items& items, float width) {
  return WrappedLength(items, PreferredHeights(items, Widths(items, width)));
}

void Column::PlaceItems(const Items& items, Vec2 room) {
  const std::vector<float> widths = Widths(items, room.x);
  std::vector<float> heights = PreferredHeights(items, widths);
  // Only growing items change here; nothing shrinks the others, so a column that is too tall runs
  // over.
  ShareSpareRoom(items, heights, kY, room.y);
  PlaceAlong(items, heights, widths, kY, room);
}

}  // namespace engine
