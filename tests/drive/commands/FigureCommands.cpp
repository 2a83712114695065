/*
 * Dresses people by a running number and shows them as portraits drawn to textures or as figures
 * on stands. Both fill commands switch to their sheet and count up from 0, so a position gets the
 * same pieces on each run while colours may vary. Posing works on figures that are already there,
 * so `pose-sheet` has to follow `figure-sheet`.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/widgets/Image.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "people/figures/face/FaceTextureControl.h"
#include "people/looks/AppearanceControl.h"
#include "tests/drive/Command.h"

// Fills the contact sheets of tests/data/Scene/FigureSheet with random people.
namespace drive {
namespace {

using namespace engine;
using namespace VellPackage::Tycoon::Adoptor;

// Wraps around the end of the table: with 5 rows, n = 7 gives row 2. The table must not be empty.
// Rows derived from ItemEquippable get a random colour, the others white.
template <class Row>
Ref<ItemVal> NthPiece(const std::vector<const Row*>& rows, int n) {
  const Row& row = *rows.at(n % rows.size());
  if constexpr (std::is_base_of_v<ItemEquippable, Row>) return ItemVal::MakeInRandomColor(row.id);
  return MakeRef<ItemVal>(row.id, Color::White());
}

// Every third person has accessories and gear, so that a sheet runs through them all.
Ref<Appearance> NthLook(int n) {
  constexpr int kEquippedEvery = 3;
  const Ref<Appearance> look = MakeRef<Appearance>(n % 2);
  look->uniform = NthPiece(Item::itemUniform, n);
  if (n % kEquippedEvery != 0) return look;
  // Counts the equipped people themselves: n = 0, 3, 6 give rounds 0, 1, 2. With n in its place, a
  // table of 6 pieces would show only pieces 0 and 3.
  const int round = n / kEquippedEvery;
  look->acc01 = NthPiece(Item::itemAcc, round);
  look->helmet = NthPiece(Item::itemHelmet, round);
  look->glove = NthPiece(Item::itemGlove, round);
  look->bat = NthPiece(Item::itemBat, round);
  look->ball = NthPiece(Item::itemBall, round);
  return look;
}

void Show(const std::string& sheet) {
  // Hides each sheet with another name, so an unknown name leaves none visible.
  for (const Handle<Node> each : Scenes::FindNode("sheets")->Children()) each->SetActive(each->Name() == sheet);
}

void FillPortraits(const Arguments& arguments) {
  Show("portraitSheet");
  // A static setting, which stays in force after the command.
  FaceTextureControl::outfitMode = arguments.Int(0);
  int n = 0;
  for (const auto image : Scenes::FindComponents<TextureImage>()) {
    image->SetTexture(FaceTextureControl::Instance->RenderToTex(n, NthLook(n), true, 0));
    ++n;
  }
}

void FillFigures(const Arguments& arguments) {
  Show("figureSheet");
  int n = 0;
  for (const Handle<Node> stand : Scenes::FindNode("figureSheet")->FindAll("stand")) {
    // The last argument has the same parity as the one NthLook gives the Appearance, so the two
    // have to change together.
    AppearanceControl::Instance->CreateShowcasePlayer(stand, NthLook(n), arguments.Int(0), n % 2);
    ++n;
  }
}

// Argument 0 is the time and the states start at 1. The nth figure takes the nth state, and
// figures beyond the last state stay as they are.
void Pose(const Arguments& arguments) {
  size_t n = 1;
  for (const auto animator : Scenes::FindComponents<Animator>()) {
    if (!animator->GetComponent<PlayerShowcaseEntityOutfit>() || !arguments.Has(n)) continue;
    animator->SetController(Assets::Get<AnimatorController>("Figure"));
    // With the speed at 0 the figure stays at the moment that Play jumps to.
    animator->speed = 0;
    animator->Play(arguments.Text(n++), 0, arguments.Float(0));
  }
}

const CommandSet kCommands = {
    {"sheet NAME", "shows one sheet of the scene FigureSheet", [](const Arguments& words) { Show(words.Text(0)); }},
    {"portrait-sheet MODE", "fills its portraits with random people in a dress mode", FillPortraits},
    {"figure-sheet MODE", "fills its stands likewise", FillFigures},
    {"pose-sheet TIME STATE...", "freezes those figures in these states, at a share of their clips", Pose},
};

}  // namespace
}  // namespace drive
