#include <gtest/gtest.h>

#include "screens/training/CardRow.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// A row of up to three cards is centred; a longer one starts at the left and is as wide as its cards need.
TEST(CardRowTest, AShortRowIsCentredAndALongOneStartsAtTheLeft) {
  const Handle<Node> root = test::SpawnOnCanvas(R"(
children:
  - {name: row, size: [10, 80]}
  - {name: card, active: false, size: [100, 80]})");
  const Handle<Node> row = root->Find("row");
  const struct {
    int count;
    float width;
    Vec2 pivot;
  } cases[] = {{1, 60, {0.5f, 0.5f}}, {3, 460, {0.5f, 0.5f}}, {4, 660, {0, 0.5f}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.count);
    std::vector<int> filled;
    FillCardRow(row, root->Find("card"), each.count, 30, 200, [&](int i, Node&) { filled.push_back(i); });
    ASSERT_EQ(std::ssize(row->Children()), each.count);
    EXPECT_EQ(std::ssize(filled), each.count);
    EXPECT_EQ(row->Children().back()->AnchoredPosition(), Vec2(30 + 200 * (each.count - 1), 0));
    EXPECT_EQ(row->SizeDelta(), Vec2(each.width, 80));
    EXPECT_EQ(row->Pivot(), each.pivot);
  }
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
