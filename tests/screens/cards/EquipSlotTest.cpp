/*
 * Selects an equipment box while different pieces are being tried on, and checks whether the
 * try-on survives. The preview is static state of PlayerShowcaseEntityOutfit, so each case sets it
 * anew before the box is pressed.
 */
#include <gtest/gtest.h>

#include "people/Character.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "screens/cards/UIEquipSlotItem.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

using Showcase = PlayerShowcaseEntityOutfit;

Ref<ItemVal> Piece(const std::string& id) { return MakeRef<ItemVal>(id, Color::White()); }

// A tried-on accessory goes to the second place while the first is worn, and the box reads the first.
TEST(EquipSlotTest, ABoxDropsTheTryOnOnlyWhenItHoldsAPieceOfTheBoxsKind) {
  test::BootGame();
  test::Spawn("{use: Kit/ui_root, with: {backMenu: modalSimple}}");
  const Ref<Character> wearer = MakeRef<Character>();
  wearer->appearance = MakeRef<Appearance>(Appearance::kMale);
  wearer->appearance->acc01 = Piece("acc01");
  const Handle<UIEquipSlotItem> box = test::SpawnOnCanvas("{use: Kit/item:box, with: {index: 6, ghost: \"emoji:🎀\"}}")
                                          ->Child(0)
                                          ->GetComponent<UIEquipSlotItem>();
  box->Init(wearer, wearer->appearance->acc01);
  // Over the worn acc01, acc06 takes the second place, the box still reads acc01, and the try-on
  // stays. With nothing worn, acc06 takes the first place, the box finds it there and drops it. A
  // top is of another kind than the box, so it stays too.
  const struct {
    const char* tryOn;
    const Ref<Appearance> wearing;
    bool keepsTryOn;
  } cases[] = {
      {"acc06", wearer->appearance, true},
      {"acc06", nullptr, false},
      {"topB03", wearer->appearance, true},
  };
  for (const auto& [tryOn, wearing, keepsTryOn] : cases) {
    Showcase::SetPreviewItem(Piece(tryOn), wearing);
    box->OnButtonSelect();
    EXPECT_EQ(static_cast<bool>(Showcase::tempApperance), keepsTryOn) << tryOn;
  }
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor
