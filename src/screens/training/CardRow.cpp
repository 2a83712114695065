/*
 * Rebuilds a horizontal row of cards, then fits the row's width and pivot to their number.
 */
#include "screens/training/CardRow.h"

#include "core/utility/TransformExtension.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void FillCardRow(Handle<Node> row, Handle<Node> card, int count, float startX, float interval,
                 const std::function<void(int, Node&)>& init) {
  constexpr int kLongRow = 4;
  TransformExtension::ClearImmediate(row);
  float x = startX;
  for (int i = 0; i < count; ++i) {
    x = startX + interval * static_cast<float>(i);
    const Handle<Node> copy = TransformExtension::InstanceAndReset(card, row);
    copy->SetAnchoredPosition({x, 0});
    init(i, *copy);
    copy->SetActive(true);
  }
  // Here x is the last card's position: startX 100, interval 200 and 3 cards give 500, so the
  // width is 600. Without cards x is still startX.
  row->SetSizeDelta({startX + x, row->SizeDelta().y});
  row->SetPivot({count < kLongRow ? 0.5f : 0.f, 0.5f});
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
