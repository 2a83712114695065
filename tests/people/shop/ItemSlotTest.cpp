/*
 * Drives shop and inventory slots, built from small inline node trees, and checks what they show
 * and which item they leave selected. The first test passes stacks through Init and reads the
 * slot's child nodes by name. The second taps OnButtonSelect and reads back the selection and the
 * helmet try-on. Selection, selected player and try-on are reached through static functions, so
 * both kinds of slot act on state that outlives them.
 */
#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "people/TycoonStateAD.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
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
  // The two helmet01 rows differ only in quantity: one piece leaves the count blank, three show
  // "3". helmet02 is the locked item, so its picture turns black and lockMark becomes active.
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

// A second tap on the selected item lets it go, also when another player was chosen between the taps.
TEST(ItemSlotTest, ATapOnTheSelectedItemLetsItGoAndTakesOffTheTryOn) {
  test::BootGame();
  const auto spawn = [](const std::string& kind) {
    return test::SpawnOnCanvas(kind + ": {}\nchildren: [{name: itemImg, Image: {}}, {name: lockMark}]")
        ->Child(0)
        ->GetComponent<UIItemSlot>();
  };
  const Handle<UIItemSlot> shopSlot = spawn("UIItemShopSlot"), inventorySlot = spawn("UIItemInventorySlot");
  const Ref<ItemVal> helmet = MakeRef<ItemVal>("helmet01", Color::White(), 1);
  const auto player = [] {
    const Ref<Character> cha = MakeRef<Character>();
    cha->appearance = MakeRef<Appearance>();
    return cha;
  };
  const Ref<Character> first = player(), second = player();
  const auto triesOn = [] { return static_cast<bool>(PlayerShowcaseEntityOutfit::GetPreviewItem(ItemType::Helmet)); };

  // Pairs each slot with the getter of its own selection, so that one body tests both. A round
  // must end with nothing selected and nothing tried on, because the try-on is shared with the
  // next round.
  for (const auto& [slot, selection] : {std::pair{shopSlot, &TycoonStateAD::ShopSelectedItem},
                                        std::pair{inventorySlot, &TycoonStateAD::InventorySelectedItem}}) {
    slot->Init(helmet);
    TycoonStateAD::SetSelectedPlayer(first);
    slot->OnButtonSelect();
    EXPECT_EQ(selection(), helmet);
    EXPECT_TRUE(triesOn());
    // The player changes between the taps. The second tap must still find the helmet selected, and
    // must take the try-on away although it was started for the first player.
    TycoonStateAD::SetSelectedPlayer(second);
    slot->OnButtonSelect();
    EXPECT_FALSE(selection());
    EXPECT_FALSE(triesOn());

    // Without a player the tap only selects and lets go.
    TycoonStateAD::SetSelectedPlayer(nullptr);
    slot->OnButtonSelect();
    EXPECT_EQ(selection(), helmet);
    slot->OnButtonSelect();
    EXPECT_FALSE(selection());
  }
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor
