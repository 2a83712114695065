/*
 * Scripted touches on the living room, and checks of the room's records and of what the camera
 * sees. Places come as three numbers in the space of the furniture anchor, and ScreenPointOf turns
 * them into the screen points that taps and drags aim at. The checks read the record that
 * MenuLivingRoom::Room() gives, so that menu must have a room before they run. A check that fails
 * throws an Error that tells what was found instead.
 */
#include "club/Lists.h"
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/WidgetListing.h"
#include "engine/widgets/canvas/Canvas.h"
#include "screens/living/MenuInstallFurniture.h"
#include "screens/living/MenuLivingRoom.h"
#include "screens/living/UIFurnitureMoveHandle.h"
#include "tests/drive/Command.h"
#include "tests/drive/Gestures.h"
#include "tests/drive/Session.h"
#include "tests/drive/Target.h"
#include "tests/drive/career/Crowd.h"
#include "town/interior/InteriorItem.h"
#include "town/interior/InteriorManager.h"

namespace drive::Career {
namespace {

// Takes three arguments in a row starting at `first`. For `expect-piece ID X Y Z YAW` that is 1,
// which leaves the yaw at 4.
Vec3 PlaceIn(const Arguments& arguments, size_t first) {
  return {arguments.Float(first), arguments.Float(first + 1), arguments.Float(first + 2)};
}

// Goes from the anchor's space to the world and from there to the screen. The depth is dropped, so
// the caller cannot tell a place behind the camera from one before it.
Vec2 ScreenPointOf(Vec3 placeInRoom) {
  return Camera::Main()->WorldToScreen(InteriorManager::Instance->furnitureAnchor->LocalToWorld(placeInRoom));
}

// The newest piece is the last match in itemData, which holds as long as new pieces are added at
// its end. The reference points to the room's own record, not into the local list, and is good
// while the room keeps that piece.
const InteriorItemVal& NewestPiece(const std::string& id) {
  const auto pieces =
      Filtered(MenuLivingRoom::Room()->itemData, [&](const auto& piece) { return piece->interiorId == id; });
  if (pieces.empty()) throw Error("the room has no " + id);
  return *pieces.back();
}

// Turns the wheel one notch at a time until the piece's slot can really be touched, then taps it.
// An unknown ID already throws at the dictionary lookup.
void PickFurniture(const Arguments& arguments) {
  constexpr int kMostNotches = 60;
  const UIElementList& list = MenuInstallFurniture::Instance->interiorList;
  // Slot number i of the catalogue stands for item number i of InteriorItem::list, so the two must
  // keep the same order.
  const Handle<Node> slot = list.transList.at(IndexIn(InteriorItem::list, InteriorItem::dict.at(arguments.Text(0))));
  const Vec2 middle = Canvas::ScreenRect(*list.fitWindow).Center();
  for (int notch = 0; notch < kMostNotches; ++notch) {
    // Measured again on each round, since the last notch has moved the slot.
    const Vec2 point = Canvas::ScreenRect(*slot).Center();
    // The hit test must give the slot itself. A slot that is clipped away or lies under another
    // widget has a middle too, but a tap there would reach something else.
    if (PointerRouter::HitTest(point) == slot) return Tap(point);
    // The side of the window's middle on which the slot lies picks the direction, so a slot that
    // was scrolled past is brought back.
    TurnWheel(middle, point.y > middle.y ? 1 : -1);
    // The list gets half a second to come to rest before the next look. With 60 notches the search
    // gives up after 30 seconds of running.
    Session::RunSeconds(0.5f);
  }
  throw Error("its slot cannot be reached");
}

// Needs a selected piece, as the move handle is looked up in the scene and used at once.
void DragPiece(const Arguments& arguments) {
  Session::RunFrames(2);
  const Handle<UIFurnitureMoveHandle> handle = Scenes::FindComponent<UIFurnitureMoveHandle>();
  const Vec2 knob = Canvas::ScreenRect(*handle->GetNode()->Find("knob")).Center();
  // The finger holds the knob, but it is the handle's own origin that must reach the place, so the
  // knob moves by the difference between the two. With the knob at (300, 200), the origin at (300,
  // 260) and the place at (500, 400), the drag goes by (200, 140) and ends at (500, 340).
  Drag(knob, knob + ScreenPointOf(PlaceIn(arguments, 0)) - Canvas::WorldToScreen(handle->GetNode()->WorldPosition()),
       0.3f);
}

// One tolerance serves both the straight distance and the turn in degrees. DeltaAngle measures the
// short way round, so 359.95 against 0 is a difference of 0.05 and passes.
void ExpectPiece(const Arguments& arguments) {
  constexpr float kTolerance = 0.1f;
  const InteriorItemVal& piece = NewestPiece(arguments.Text(0));
  if (glm::distance(piece.pos.Vector(), PlaceIn(arguments, 1)) > kTolerance ||
      std::abs(DeltaAngle(piece.rot.y, arguments.Float(4))) > kTolerance)
    throw Error(Format("it stands at {0} {1} {2}, turned by {3}", piece.pos.x, piece.pos.y, piece.pos.z, piece.rot.y));
}

// The words floor and wall are taken first; anything else is the ID of a piece, and its first
// colour is compared.
void ExpectColor(const Arguments& arguments) {
  const Interior& room = *MenuLivingRoom::Room();
  const std::string& what = arguments.Text(0);
  const VellColor color = what == "floor"  ? room.floorColor
                          : what == "wall" ? room.wallColor
                                           : NewestPiece(what).color1;
  // The six hex digits are read as one number; text that does not begin with a hex digit makes
  // stoul throw.
  const Color wanted = Color::FromHex(std::stoul(arguments.Text(1), nullptr, 16));
  // Channels run from 0 to 1, so one step of 255 is about 0.0039. One channel that is a step off
  // passes, while two such channels give 0.0055 and fail. This leaves room for rounding only.
  if (glm::distance(Vec3(color.r, color.g, color.b), Vec3(wanted.r, wanted.g, wanted.b)) > 0.005f)
    throw Error(Format("its colour is {0} {1} {2}", color.r * 255, color.g * 255, color.b * 255));
}

// The middle of the selected piece, as the main camera sees it, lies on the screen and outside every widget whose path
// ends in the name.
void ExpectPieceClearOf(const Arguments& arguments) {
  // A piece must be selected, since its transform is used without a check.
  const Vec3 seen = Camera::Main()->WorldToScreen(MenuLivingRoom::selectedItemTrans->WorldPosition());
  // A point behind the camera can still have x and y within the screen, so the depth is tested
  // first.
  if (seen.z <= 0 || !Rect{Vec2(0), engine::Screen::Size()}.Contains(Vec2(seen))) throw Error("it is off the screen");
  bool found = false;
  for (const VisibleWidget& widget : ListVisibleWidgets()) {
    if (!PathEndsIn(*widget.node, arguments.Text(0))) continue;
    found = true;
    if (widget.screenRect.Contains(Vec2(seen))) throw Error("it lies under " + ShortPath(*widget.node));
  }
  // Without this a misspelt name would pass, as no widget would be there to cover the piece.
  if (!found) throw Error("nothing named " + arguments.Text(0) + " is on the screen");
}

const CommandSet kCommands = {
    {"pick-furniture ID", "scrolls the furniture catalogue to that piece and taps it", PickFurniture},
    {"tap-room X Y Z", "taps where that place of the living room is seen",
     [](const Arguments& arguments) { Tap(ScreenPointOf(PlaceIn(arguments, 0))); }},
    {"drag-piece X Y Z", "drags the selected piece by its handle to that place of the living room", DragPiece},
    {"expect-piece ID X Y Z YAW", "checks the record of the newest such piece", ExpectPiece},
    {"expect-color WHAT RRGGBB", "checks the saved colour of the floor, the wall or the newest such piece",
     ExpectColor},
    {"expect-piece-clear-of NAME", "checks that the selected piece is seen on the screen beside that widget",
     ExpectPieceClearOf},
    {"interior-tickets COUNT", "sets the open living room's tickets",
     [](const Arguments& arguments) { MenuLivingRoom::Room()->interiorTicket = arguments.Int(0); }},
};

}  // namespace
}  // namespace drive::Career
