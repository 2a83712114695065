#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "people/shop/UIItemSlot.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

TEST(ItemSlotTest, ASlotCountsAStackAndDarkensWhatIsLocked) {
  test::BootGame();
  const Handle<Node> node = test::SpawnOnCanvas(R"(
UIItemShopSlot: {genderTab: {objList: [forMen, forWomen]}}
children:
  - {name: itemImg, Image: {}}
  - {name: quantityText, size: [48, 24], use: Kit/note}
  - {name: forMen}
  - {name: forWomen}
  - {name: lockMark}
)")
                                ->Child(0);
  const Handle<UIItemShopSlot> slot = node->GetComponent<UIItemShopSlot>();
  const struct {
    const char* id;
    int quantity;
    const char* count;
    Color tint;
    bool isLocked;
  } cases[] = {
      {"helmet01", 1, "", Color::White(), false},
      {"helmet01", 3, "3", Color::White(), false},
      {"helmet02", 12, "12", Color::Black(), true},
  };
  for (const auto& [id, quantity, count, tint, isLocked] : cases) {
    slot->Init(MakeRef<ItemVal>(id, Color::White(), quantity));
    EXPECT_EQ(test::Part<Label>(node, "quantityText")->Text(), count) << id << " x" << quantity;
    EXPECT_EQ(test::Part<Image>(node, "itemImg")->color, tint) << id;
    EXPECT_EQ(node->Find("lockMark")->IsActiveSelf(), isLocked) << id;
  }
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor
