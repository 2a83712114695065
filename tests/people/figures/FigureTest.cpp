/*
 * Dresses figures from an Appearance and reads back the meshes, vertex colours, animation states
 * and portraits that result. SetUp boots the game and makes one look, which the figures share by
 * reference: a test changes the look and calls UpdateModel to see the effect. Walker gives a plain
 * figure that is not dressed yet, Preview one that already is. The item being tried on is held by
 * the Showcase class, not by a figure, so it applies to the previews made or redressed after it is
 * set.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/templates/Templates.h"
#include "people/TycoonStateAD.h"
#include "people/figures/CharAttachPoint.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "people/figures/Props.h"
#include "people/figures/face/FaceTextureControl.h"
#include "people/looks/AppearanceControl.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

using Showcase = PlayerShowcaseEntityOutfit;

constexpr Color kGreen{0, 1, 0, 1};

Ref<ItemVal> Piece(const std::string& id, Color color = Color::White()) { return MakeRef<ItemVal>(id, color); }

// The mesh name is read only when the slot has a renderer; an empty slot gives "nothing".
std::string Worn(const SkinMeshVertexColorProp& slot) { return slot.skinMesh ? slot.mesh->AssetName() : "nothing"; }

// The alpha of a vertex colour marks which part of the mesh it tints: 0.5 for the piece's own
// colour, 0.9 for skin. Green is therefore searched for as {0, 1, 0, 0.5}. The slot must not be
// empty.
bool Shows(const SkinMeshVertexColorProp& slot, Color color, float mark = 0.5f) {
  return std::ranges::count(slot.skinMesh->Colors(), color.WithAlpha(mark)) > 0;
}

class FigureTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame();
    look = MakeRef<Appearance>(Appearance::kMale);
    look->hair = Piece("hairB03");
    look->top = Piece("topB01", kGreen);
    look->uniform = Piece("uniform02");
  }
  Handle<PlayerEntityOutfit> Walker(int teamSide = 0) {
    const auto figure = Instantiate(Templates::Get("Figure/Athlete"))->GetComponent<PlayerEntityOutfit>();
    figure->Init(look, teamSide);
    return figure;
  }
  // Each call makes another figure under a new anchor, so two calls in one test do not share an
  // outfit.
  Handle<PlayerEntityOutfit> Preview(int mode) {
    return AppearanceControl::Instance->CreateShowcasePlayer(Node::Create("anchor"), look, mode, 0);
  }

  Ref<Appearance> look;
};

TEST_F(FigureTest, EachModeFillsItsSlotsWithOnePartEach) {
  look->acc01 = Piece("acc01");
  look->acc02 = Piece("acc03");
  // The worn string names hair, top, both accessories, glove, helmet and protector in that order.
  // In mode 1 a helmet tucks the hair in, and with a protector both hair and helmet go. Mode 0
  // ignores the three flags and shows the look's own clothes, and mode 5 bares the chest.
  const struct {
    int mode;
    bool helmet, glove, protector;
    const char* worn;
  } cases[] = {
      {1, true, true, false, "tuckedShort jersey acc01 nothing glove00 helmet00 nothing "},
      {1, true, false, true, "nothing jersey acc01 nothing nothing nothing protector "},
      {0, true, true, true, "hairB03 topB01 acc01 acc03 nothing nothing nothing "},
      {1, false, false, false, "hairB03 jersey acc01 nothing nothing nothing nothing "},
      {5, true, true, true, "hairB03 bareChest nothing nothing nothing nothing nothing "},
  };
  // One figure goes through all the cases, so a part left over from the case before would show.
  const Handle<PlayerEntityOutfit> figure = Walker();
  const PlayerEntityOutfit::Outfit& o = figure->outfit;
  for (const auto& [mode, helmet, glove, protector, expected] : cases) {
    figure->UpdateModel(mode, helmet, glove, protector, true);
    std::string worn;
    size_t parts = 4;  // Head, face, bottom and feet.
    for (const auto* slot : {&o.hair, &o.top, &o.acc01, &o.acc02, &o.glove, &o.helmet, &o.protector}) {
      worn += Worn(*slot) + " ";
      parts += bool(slot->skinMesh);
    }
    EXPECT_EQ(worn, expected);
    // Hidden renderers count too. The first case has five worn pieces and the four fixed ones,
    // which makes 9.
    EXPECT_EQ(figure->GetNode()->GetComponentsInChildren<SkinnedMeshRenderer>(true).size(), parts);
    EXPECT_TRUE(Shows(o.top, look->skinColor.Color(), 0.9f));
  }
}

TEST_F(FigureTest, WhatALookLacksComesFromTheDefaults) {
  const Handle<PlayerEntityOutfit> figure = Walker(1);
  look->face = "";
  look->bottom = Piece("bottomB02");
  // With a bottom but no shoe, the figure gets shoe02 in its default colour.
  look->shoe = nullptr;
  figure->UpdateModel(0);
  EXPECT_EQ(Worn(figure->outfit.face), "face00");
  EXPECT_EQ(Worn(figure->outfit.foot), "shoe02");
  EXPECT_TRUE(Shows(figure->outfit.foot, Item::Get<ItemEquippable>("shoe02")->colorValue.defaultColor));
  // With the bottom missing as well, the feet are bare and the bottom takes the favourite colour
  // at index 6.
  look->bottom = nullptr;
  figure->UpdateModel(0);
  EXPECT_EQ(Worn(figure->outfit.foot), "bareFeet");
  EXPECT_TRUE(Shows(figure->outfit.bottom, ColorModel::Instance->userFavotiteColor.at(6)));
  figure->UpdateModel(1);
  // The side given to Init, here 1, picks the team colour.
  EXPECT_TRUE(Shows(figure->outfit.helmet, ColorModel::Instance->GetGroupColor("teamColor", 1)));
}

TEST_F(FigureTest, OnlyItsOwnLookRedrawsAFigureAndItKeepsItsState) {
  const auto figure = Instantiate(Templates::Get("Figure/Walker"))->GetComponent<PlayerEntityOutfit>();
  figure->Init(look, 0);
  figure->UpdateModel(0);
  figure->GetComponent<Animator>()->Play("cheer");
  const Ref<Character> wearer = MakeRef<Character>();
  look->top = Piece("topB02");
  // An equal copy is not enough: figures compare the Appearance object itself. The figure still
  // wears topB01 after this event, although its own look has already changed.
  wearer->appearance = MakeRef<Appearance>(*look);
  TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(wearer);
  EXPECT_EQ(Worn(figure->outfit.top), "topB01");
  wearer->appearance = look;
  TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(wearer);
  EXPECT_EQ(Worn(figure->outfit.top), "topB02");
  test::RunFrames(2);
  // The redress keeps the body on layer 0 in its state, and the face on layer 1 still shows the
  // one that goes with it.
  EXPECT_EQ(figure->GetComponent<Animator>()->CurrentState(0), "cheer");
  EXPECT_EQ(figure->GetComponent<Animator>()->CurrentState(1), "happy");
}

TEST_F(FigureTest, APreviewTriesOnWhatFits) {
  Showcase::SetPreviewItem(Piece("topB03"), look);
  EXPECT_EQ(Worn(Preview(0)->outfit.top), "topB03");
  // The piece tried on is white, yet the figure shows green: it takes the colour of the top it
  // replaces.
  EXPECT_TRUE(Shows(Preview(0)->outfit.top, kGreen));
  Showcase::SetPreviewItem(Piece("topG01"), look);
  // This top does not suit a male look, so the figure keeps its own.
  EXPECT_EQ(Worn(Preview(0)->outfit.top), "topB01");
  look->acc01 = Piece("acc01");
  Showcase::SetPreviewItem(Piece("acc06"), look);
  // The new accessory goes into the second slot and leaves the first alone. Mode 1 does not show
  // that slot, so the piece disappears there.
  EXPECT_EQ(Worn(Preview(0)->outfit.acc01) + Worn(Preview(0)->outfit.acc02), "acc01acc06");
  EXPECT_EQ(Worn(Preview(1)->outfit.acc02), "nothing");
}

TEST_F(FigureTest, APreviewIdlesByWhatItHolds) {
  const Handle<PlayerEntityOutfit> figure = Preview(1);
  const Handle<Animator> animator = figure->GetComponent<Animator>();
  EXPECT_EQ(animator->CurrentState(), "idleEquip");
  EXPECT_EQ(Worn(figure->outfit.glove), "nothing");
  Showcase::SetPreviewItem(Piece("bat02"), look);
  figure->UpdateModel(1);
  test::RunSeconds(1);
  // Redressing with the same bat must neither start the idle over, hence the time above 0.3, nor
  // put a second bat in the hand.
  figure->UpdateModel(1);
  test::RunFrames();
  EXPECT_EQ(animator->CurrentState(), "idleBat");
  EXPECT_GT(animator->NormalizedTime(), 0.3f);
  EXPECT_EQ(figure->rightHand->ChildCount(), 1);
  figure->UpdateModel(0);
  // Mode 0 plays no idle state, but the change may take a while, so the test waits up to 8
  // seconds.
  EXPECT_TRUE(test::RunUntil([&] { return !animator->CurrentState().starts_with("idle"); }, 8));
  EXPECT_EQ(figure->rightHand->ChildCount(), 0);
}

// The face goes back to its first state when nothing else changed, and keeps its state when the idle starts over.
TEST_F(FigureTest, ARedressedPreviewResumesItsBodyOrStartsItsIdleOver) {
  const Handle<PlayerEntityOutfit> figure = Preview(1);
  const Handle<Animator> animator = figure->GetComponent<Animator>();
  // Moves the body's time on from zero, so that resuming and starting over can be told apart.
  test::RunSeconds(0.5f);
  animator->Play("smile", 1);
  const float body = animator->NormalizedTime(0);
  figure->UpdateModel(1);
  EXPECT_EQ(animator->CurrentState(0), "idleEquip");
  // No frame runs between the two readings, so the times must match exactly.
  EXPECT_FLOAT_EQ(animator->NormalizedTime(0), body);
  EXPECT_EQ(animator->CurrentState(1), "normal");

  animator->Play("smile", 1);
  Showcase::SetPreviewItem(Piece("bat02"), look);
  figure->UpdateModel(1);
  EXPECT_EQ(animator->CurrentState(0), "idleBat");
  EXPECT_LT(animator->NormalizedTime(0), body);
  EXPECT_EQ(animator->CurrentState(1), "smile");
}

TEST_F(FigureTest, TheGamesPropOffsetsEndInTheHandUntilTheFigureIsPutAway) {
  const Handle<Node> figure = Walker()->GetNode();
  const Handle<Node> bat = Props::Make(Props::BatRow(nullptr));
  figure->GetComponent<CharAttachPoint>()->Attach(0, bat, {-0.092f, 0.027f, 0.062f}, {-181.06f, -8.075f, -0.25f});
  // The offset itself is about 0.114 long. Counted from handL at unit scale, it would leave the
  // bat outside the 0.07 allowed.
  EXPECT_LT(glm::distance(bat->WorldPosition(), figure->Find("handL")->WorldPosition()), 0.07f);
  EXPECT_GT(bat->Up().z, 0.99f);
  figure->SetActive(false);
  test::RunFrames();
  // The bat is destroyed with the figure's deactivation, so its handle is empty a frame later.
  EXPECT_FALSE(bat);
}

TEST_F(FigureTest, QueuedPortraitsAreTakenThreeAFrameAndKept) {
  test::Spawn("use: Figure/Portraits");
  const Handle<FaceTextureControl> studio = FaceTextureControl::Instance;
  const FaceTextureControl::Portrait first = studio->RenderToTex(0, look, false, 0);
  EXPECT_EQ(studio->RenderToTex(0, look, false, 0), first);
  // Four are queued. The first frame takes 0, 1 and 2, replacing the portrait kept for 0, and the
  // camera stays on for 3. The second frame takes 3 and switches the camera off.
  for (int uid = 0; uid < 4; ++uid) FaceTextureControl::PrepareTex(uid, look, 0);
  test::RunFrames();
  EXPECT_NE(studio->GetTex(0), first);
  EXPECT_TRUE(studio->GetTex(2) && !studio->GetTex(3) && studio->renderCam->IsEnabled());
  test::RunFrames();
  EXPECT_TRUE(studio->GetTex(3) && !studio->renderCam->IsEnabled());
  FaceTextureControl::RemoveAllText();
  EXPECT_FALSE(studio->GetTex(3));
}

TEST_F(FigureTest, APortraitIgnoresWhatIsBeingTriedOn) {
  test::Spawn("use: Figure/Portraits");
  const Handle<FaceTextureControl> studio = FaceTextureControl::Instance;
  // Makes the studio create its figure anew while the hair is already being tried on, which is
  // when it could pick it up.
  studio->pe = nullptr;
  Showcase::SetPreviewItem(Piece("hair03"), look);
  studio->RenderToTex(1, look, true, 0);
  EXPECT_EQ(Worn(studio->pe->outfit.hair), "hairB03");
  // The portrait must not end the trying on either: the item is still set afterwards.
  EXPECT_TRUE(Showcase::GetPreviewItem(ItemType::Hair));
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor
