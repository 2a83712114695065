/*
 * Drives the shop, the equipment page and the salon by script, and checks what is paid, who ends
 * up wearing what, and what a cancel undoes. The tests start from the squad fixture's town and
 * mostly work on the player selected in TycoonStateAD. They compare the script's figures with the
 * appearance objects themselves. Some retire players after one was selected, to see that a stale
 * selection spends nothing.
 */
#include "club/state/ShopState.h"
#include "club/state/TycoonStateSB.h"
#include "people/figures/face/FaceTextureControl.h"
#include "people/items/HouseBeautyInfo.h"
#include "people/looks/ColorModel.h"
#include "screens/outfitting/MenuHairSelect.h"
#include "tests/screens/players/SquadFixture.h"

namespace drive::Career {
namespace {

class OutfittingTest : public SquadFixture {
 protected:
  // Makes the first match in roster order the shared selection and returns him as well. The roster
  // must hold at least one player of that gender.
  static Ref<Player> SelectFirstOf(int gender) {
    const auto found =
        std::ranges::find(Roster(), gender, [](const Ref<Player>& player) { return player->appearance->genderType; });
    TycoonStateAD::SetSelectedPlayer(*found);
    return *found;
  }
  // Goes in through the house's anchor, so the town has to be on screen when it is called.
  static void OpenSalon() { test::Play("tap houseAnchor/hBeauty01\ntap detailBtn\nuntil-state salon\ntap hairStyles"); }
};

TEST_F(OutfittingTest, AVideoPaysForWhatWasSelectedWhenItBegan) {
  test::Play("tap shop\ntap leftTab/tab0\ntap goods/categories/tab2\ntap-item goods food02\nload-advert\nmark");
  test::Play("tap adButton\nuntil collect 40\ntap collect");
  // Cleared between collecting and the arrival of the goods, so that the last check shows the
  // grant itself marks the data as changed.
  SharedControl::Instance->SetDataModifiedFlag(false);
  // The selection moves to food06 while items = 0 shows that nothing has arrived yet. A second
  // later it is one food02 that has come.
  test::Play("tap-item goods food06\nexpect-figure items = 0\nwait 1");
  test::Play("expect-figure item:food02 = 1\nexpect-figure items = 1\nexpect-change coins = 0");
  EXPECT_EQ(TycoonStateAD::ShopSelectedItem()->itemID, "food06");
  EXPECT_TRUE(GameCoreState::isModified);
}

TEST_F(OutfittingTest, ClothesOfTheOtherGenderAreRefusedForNothing) {
  const Ref<Player> man = SelectFirstOf(Appearance::kMale);
  const Ref<ItemVal> top = man->appearance->top;
  // Tries both ways into such clothes: buying topG02, and wearing the topG01 already owned. The
  // refusals share their words, so the pause keeps the second `until` from being met by the first
  // message.
  test::Play("item topG01\ntap shop\nmark\ntap-item goods topG02\ntap buyItem\nuntil \"for women only\"\nwait 3");
  test::Play("tap rightTab/tab0\ntap-item inventory topG01\ntap useItem\nuntil \"for women only\"");
  test::Play("expect-change coins = 0\nexpect-change items = 0");
  EXPECT_EQ(man->appearance->top, top);
}

TEST_F(OutfittingTest, UsingTheLastPieceClearsTheSelectionAndRedrawsTheLineUp) {
  int redraws = 0;
  TycoonStateSB::Instance->OnTeamEntryChange.AddListener(nullptr, [&] { ++redraws; });
  // The club owns a single bat01 and no player was chosen: the bat goes to the first of the
  // roster, and the inventory has nothing left to select.
  test::Play("item bat01\ntap shop\ntap rightTab/tab0\ntap \"Gear\"\ntap-item inventory bat01\ntap useItem");
  EXPECT_EQ(Roster()[0]->appearance->bat->itemID, "bat01");
  EXPECT_FALSE(TycoonStateAD::InventorySelectedItem());
  EXPECT_EQ(redraws, 1);
}

TEST_F(OutfittingTest, AClubWithoutPlayersCanStillOpenEverything) {
  // The selection and the detail state are set while there are still players, so the shop opens on
  // leftovers of a roster that is now empty.
  TycoonStateAD::SetSelectedPlayer(Roster()[0]);
  ShopState::playerDetailState.SetValue(1);
  ShrinkRosterTo(0);
  test::Play("tap shop\nexpect \"has no players\"\nmark\ntap-item goods topB01\ntap buyItem\nexpect-change coins = 0");
  EXPECT_FALSE(SelectedPlayer());
  test::Play("back\ntap players\ntap toTable\nexpect \"has no players\"");
}

TEST_F(OutfittingTest, ACancelledColourLeavesNoTraceAndTheFigureReturnsToItsCard) {
  const Ref<ItemVal> top = Roster()[0]->appearance->top;
  // The colour is copied while `top` refers to the live item. Picking colorImg4 changes the item
  // at once, before any confirmation, so going back has to restore it.
  const VellColor before = top->color;
  test::Play("tap players\ntap 110,300\ntap \"Equipment\"\ntap slot4\ntap colorChangeItem\ntap colorImg4");
  EXPECT_NE(top->color, before);
  test::Play("expect modalColorPicker/spinnerObject\nback\nwait 0.3\nexpect stage/spinnerObject");
  EXPECT_EQ(top->color, before);
}

TEST_F(OutfittingTest, TheSalonSpendsNothingOnAPlayerWhoHasLeft) {
  UserData::Instance->hairTicket.SetValue(1);
  TycoonStateAD::SetSelectedPlayer(Roster()[0]);
  ShrinkRosterTo(9);
  OpenSalon();
  test::Play("tap-item styles hair01\ntap restyle\nuntil \"Choose a player first\"\nexpect-figure hair-tickets = 1");
}

TEST_F(OutfittingTest, AStyleNeedsATicketComesInItsTriedColourAndCanSellOut) {
  const Ref<Player> player = SelectFirstOf(Appearance::kMale);
  player->appearance->hair = ItemVal::MakeInRandomColor("hair01");
  UserData::Instance->hairTicket.SetValue(0);
  OpenSalon();
  const ItemList& hairs = TycoonState::Instance->selectedHouse->contentsData.As<HouseBeautyInfo>()->hairs;
  // With one piece in stock, the first sale empties the entry. `hairs` refers to the house's own
  // list, so the last check sees another style move to the front.
  hairs.front()->quantity = 1;
  MenuHairSelect::Instance->playerViewMode.SetValue(true);
  test::Play("tap-item styles hair00\ntap dye\ntap colorImg4\ntap confirmColor\ntap restyle\nuntil \"need a hair\"");
  EXPECT_EQ(player->appearance->hair->itemID, "hair01");

  // The dye is not picked again after the refusal: the second attempt must still deliver the hair
  // in the colour tried before, number 4 of the palette.
  UserData::Instance->hairTicket.SetValue(1);
  test::Play(
      "mark\ntap restyle\ntap yesButton\nabsent restyle\nexpect-figure hair-tickets = 0\nexpect-change coins = 0");
  EXPECT_EQ(player->appearance->hair->itemID, "hair00");
  EXPECT_EQ(player->appearance->hair->color, VellColor(ColorModel::Instance->userFavotiteColor[4]));
  EXPECT_NE(hairs.front()->itemID, "hair00");
}

TEST_F(OutfittingTest, ACancelledDyeRestoresTheHairAndThePortrait) {
  const Ref<Player> player = Roster()[0];
  const VellColor before = player->appearance->hair->color;
  OpenSalon();
  MenuHairSelect::Instance->playerViewMode.SetValue(true);
  test::Play("tap dye\ntap colorImg4");
  // Kept for comparison: a different texture for the same uid after the cancel shows that the
  // portrait was drawn anew, not just the hair's colour put back.
  const auto dyed = FaceTextureControl::Instance->GetTex(player->uid);
  test::Play("tap cancelColor");
  EXPECT_EQ(player->appearance->hair->color, before);
  EXPECT_NE(FaceTextureControl::Instance->GetTex(player->uid), dyed);
}

}  // namespace
}  // namespace drive::Career
