#pragma once

#include <optional>

#include "engine/scene/Layers.h"
#include "engine/widgets/PointerEvents.h"
#include "people/actions/FieldActionGroup.h"
#include "screens/building/WorldOverlay.h"
#include "town/field/HouseVal.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Lets the player tap where the selected walker shall go: a house, an action point or group, or a spot of the floor.
class UIPlayerMoveToPosition : public WorldOverlay, public IPointerHandler, public IDragHandler {
 public:
  static void Describe(TypeBuilder<UIPlayerMoveToPosition>& type);

  // Marks the room's action points.
  void Init();
  void OnBeginDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  void TouchPoint(Vec2 screenPosition);
  void TouchOnHouse(const Ref<HouseVal>& house);
  void TouchOnFieldActionGroup(Handle<FieldActionGroup> group);
  void TouchOnFieldActionPoint(Handle<FieldActionPoint> point);
  void TouchOnFloor(Vec3 position);
  void CantGo();
  void OnButtonGo();

  LayerMask layerMask;
  // By Mark. They are meshes, which move out of the canvas into the world.
  TabSelectValue positionMark;
  Handle<Node> selectedPlayerMarker;
  Handle<Node> actionPointPrefab, actionPointMarkAnchor;
  // 0 while nothing is chosen, then 1.
  TabSelectValue goButtonState;

 protected:
  void PlaceMarkers() override;
  void OnCreated() override;
  void DoOnEnable() override;
  void DoOnDisable() override { ClearChoice(); }

 private:
  enum Mark { kNoMark = -1, kFloorMark, kHouseMark, kLongHouseMark, kPointMark };

  void ClearChoice();
  Handle<Node> ShowChoice(Mark mark, Vec3 position);
  void ShowPointChoice(const Node& place, const Node& markerAnchor);
  void AddPointMarker(const Node& markerAnchor);
  // Answers the event for the walker's machine.
  std::string SendToPoint(PeopleEntityControl& walker, FieldActionPoint& point);

  // At most one of the four is chosen.
  Ref<HouseVal> selectedHouse;
  Handle<FieldActionPoint> selectedActionPoint;
  Handle<FieldActionGroup> selectedActionGroup;
  std::optional<Vec3> selectedPos;

  Handle<Camera> cam;
  Vec2 screenSize{0};
  // The marks of `positionMark`, which live in the world.
  std::vector<Handle<Node>> positionMarkObj;
  bool isDragStarted = false;
  Vec2 dragStartPos{0};
  Handle<Node> selectedPlayer;
  std::vector<Vec3> markerPos;
  std::vector<Handle<Node>> markerRect;
};

// The screen around the picker.
class MenuPlayerMoveToPosition : public MenuImmediatly<MenuPlayerMoveToPosition> {
 public:
  static void Describe(TypeBuilder<MenuPlayerMoveToPosition>& type);

  void OnButtonMove() {}
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
