/*
 * Turns a tap on the scene into a destination for the selected walker. TouchPoint casts a ray and
 * sorts the hit into house, group, point or floor; the matching handler shows a mark and stores
 * the choice. Nothing moves until OnButtonGo, which turns the choice into a destination and an
 * event for the walker's machine, then leaves the screen. In interiors, Init also lists the places
 * that can be tapped, and PlaceMarkers keeps icons over them.
 */
#include "screens/crowd/UIPlayerMoveToPosition.h"

#include "core/fsm/FsmEntity.h"
#include "core/utility/TransformExtension.h"
#include "core/utility/Utility.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/templates/Templates.h"
#include "people/TycoonStateAD.h"
#include "people/actions/FieldActionPointManager.h"
#include "people/crowd/PeopleEntityControl.h"
#include "people/crowd/PeopleManager.h"
#include "town/view/FieldManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The collider's own point wins; failing that, a link on the collider can name a point that sits
// elsewhere. Null means the collider belongs to no point.
Handle<FieldActionPoint> PointOf(const Collider& collider) {
  if (const Handle<FieldActionPoint> point = collider.GetComponent<FieldActionPoint>()) return point;
  const Handle<FieldActionColliderLink> link = collider.GetComponent<FieldActionColliderLink>();
  return link ? link->actionPoint : nullptr;
}

}  // namespace

void UIPlayerMoveToPosition::Describe(TypeBuilder<UIPlayerMoveToPosition>& type) {
  using T = UIPlayerMoveToPosition;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::layerMask, &T::positionMark, &T::selectedPlayerMarker, &T::actionPointPrefab,
              &T::actionPointMarkAnchor, &T::goButtonState>();
  type.Methods<&T::OnButtonGo>();
}

void UIPlayerMoveToPosition::OnCreated() {
  cam = Camera::Main();
  screenSize = MenuManager::Instance->mainMenuPanel->CanvasSize();
  positionMarkObj = positionMark.objList;
  // Once moved, the marks are no longer switched off together with this node, which is why
  // DoOnDisable has to clear the choice.
  for (const Handle<Node> mark : positionMarkObj) {
    mark->SetParent(GetNode()->Root(), false);
    mark->SetLayerRecursively(LayerIndex("Default"));
  }
}

void UIPlayerMoveToPosition::DoOnEnable() {
  const Handle<PeopleEntityControl> walker = TycoonStateAD::selectedPeople;
  if (!cam) cam = Camera::Main();
  selectedPlayer = walker ? walker->GetNode() : nullptr;
  // A drag cut short when the screen was last disabled would otherwise make the next tap be
  // measured from its old start.
  isDragStarted = false;
  ClearChoice();
  Init();
}

void UIPlayerMoveToPosition::Init() {
  markerPos.clear();
  markerRect.clear();
  TransformExtension::Clear(actionPointMarkAnchor);
  actionPointMarkAnchor->SetActive(TycoonState::Instance->isInInterior);
  // Outdoors both lists stay empty, so PlaceMarkers has only the walker's own marker to move.
  if (!TycoonState::Instance->isInInterior) return;
  for (const Handle<FieldActionPoint> point : Scenes::FindComponents<FieldActionPoint>()) {
    if (point->isPlayerPointable) AddPointMarker(*point->pointMarkerAnchor);
  }
  for (const Handle<FieldActionGroup> group : Scenes::FindComponents<FieldActionGroup>())
    AddPointMarker(*group->pointMarkerAnchor);
}

// Appends to both lists, so that markerRect[i] is the icon for markerPos[i]. The position is read
// once; a marker anchor that moves later is not followed.
void UIPlayerMoveToPosition::AddPointMarker(const Node& markerAnchor) {
  constexpr Vec2 kOutOfSight(1000, 0);
  markerPos.push_back(markerAnchor.WorldPosition());
  markerRect.push_back(Instantiate(actionPointPrefab, actionPointMarkAnchor));
  // Parks the new icon off to the side until PlaceMarkers gives it its real position.
  markerRect.back()->SetAnchoredPosition(kOutOfSight);
  markerRect.back()->SetActive(true);
}

void UIPlayerMoveToPosition::PlaceMarkers() {
  constexpr Vec3 kOverhead(0, 2, 0);
  if (selectedPlayer)
    selectedPlayerMarker->SetAnchoredPosition(ToCanvas(*mainCam, selectedPlayer->WorldPosition() + kOverhead));
  Place(markerRect, markerPos);
}

void UIPlayerMoveToPosition::OnBeginDrag(const PointerEvent& event) {
  isDragStarted = true;
  dragStartPos = event.position;
}

void UIPlayerMoveToPosition::OnPointerClick(const PointerEvent& event) {
  constexpr float kLeastDrag = 10;
  // A slightly shaky tap still counts: a release (3, 4) from the drag's start is 5 away and
  // selects, while (6, 8) is exactly 10 away and is taken as a drag.
  if (!isDragStarted || glm::distance(dragStartPos, event.position) < kLeastDrag) TouchPoint(event.position);
  isDragStarted = false;
}

void UIPlayerMoveToPosition::TouchPoint(Vec2 screenPosition) {
  constexpr float kRayLength = 1000;
  const auto hit = Physics::Raycast(cam->ScreenPointToRay(screenPosition), kRayLength, layerMask);
  if (!hit) return CantGo();
  // The order decides when a collider carries several of these components: house before group,
  // group before single point.
  if (const auto house = hit->collider->GetComponent<HouseExteriorComp>()) return TouchOnHouse(house->houseVal);
  if (const auto group = hit->collider->GetComponent<FieldActionGroup>()) return TouchOnFieldActionGroup(group);
  const Handle<FieldActionPoint> point = PointOf(*hit->collider);
  // A point that players may not be sent to is treated as plain floor at the spot that was hit.
  point && point->isPlayerPointable ? TouchOnFieldActionPoint(point) : TouchOnFloor(hit->point);
}

void UIPlayerMoveToPosition::ClearChoice() {
  selectedHouse = nullptr;
  selectedActionPoint = nullptr;
  selectedActionGroup = nullptr;
  selectedPos.reset();
  positionMark.Select(kNoMark);
  goButtonState.Select(0);
}

// Clears the former choice first, so callers must store theirs after this call, or it would be
// wiped at once. The mark must not be kNoMark, whose -1 is no index into positionMarkObj.
Handle<Node> UIPlayerMoveToPosition::ShowChoice(Mark mark, Vec3 position) {
  ClearChoice();
  positionMark.Select(mark);
  goButtonState.Select(1);
  const Handle<Node> node = positionMarkObj.at(mark);
  node->SetWorldPosition(position);
  return node;
}

void UIPlayerMoveToPosition::ShowPointChoice(const Node& place, const Node& markerAnchor) {
  const Handle<Node> mark = ShowChoice(kPointMark, place.WorldPosition());
  mark->SetLocalScale(markerAnchor.LocalScale());
  mark->SetWorldRotation(markerAnchor.WorldRotation());
}

void UIPlayerMoveToPosition::TouchOnHouse(const Ref<HouseVal>& house) {
  ShowChoice(house->Const()->houseAreaType == 0 ? kHouseMark : kLongHouseMark,
             FieldManager::Instance->GetHouseWorldPos(house));
  selectedHouse = house;
}

void UIPlayerMoveToPosition::TouchOnFieldActionGroup(Handle<FieldActionGroup> group) {
  ShowPointChoice(*group->GetNode(), *group->pointMarkerAnchor);
  selectedActionGroup = group;
}

void UIPlayerMoveToPosition::TouchOnFieldActionPoint(Handle<FieldActionPoint> point) {
  ShowPointChoice(*point->GetNode(), *point->pointMarkerAnchor);
  selectedActionPoint = point;
}

void UIPlayerMoveToPosition::TouchOnFloor(Vec3 position) {
  constexpr float kReach = 1;
  // The tap is moved to a walkable spot within reach, and that spot, not the raw hit, is both
  // marked and stored. Without one, the earlier choice is dropped as well.
  const std::optional<Vec3> spot = NavSurface::Sample(position, kReach);
  if (!spot) return CantGo();
  ShowChoice(kFloorMark, *spot);
  selectedPos = spot;
}

void UIPlayerMoveToPosition::CantGo() {
  ClearChoice();
  ToastRefusal("cantGo");
}

void UIPlayerMoveToPosition::OnButtonGo() {
  PeopleEntityControl& walker = *TycoonStateAD::selectedPeople;
  std::string order = "MOVE";
  // A point that was kept for this walker by an earlier order would never come free.
  if (const auto points = FieldActionPointManager::Instance()) points->ReleaseAllOf(walker.people->uid);
  // The group is turned into one of its points only now, after the walker's old points were
  // released. If it yields none, the branches below fall through to "RESUME".
  if (selectedActionGroup) selectedActionPoint = selectedActionGroup->GetPoint();
  if (selectedHouse) {
    walker.people->destinationID = selectedHouse->uid;
    walker.people->ignoreBlockByCapacity = true;
    walker.MovetToPos(FieldManager::Instance->GetHouseWorldPos(selectedHouse) + PeopleManager::kDoorOffset);
  } else if (selectedActionPoint) {
    order = SendToPoint(walker, *selectedActionPoint);
  } else if (selectedPos) {
    walker.people->destinationID = People::kWander;
    walker.MovetToPos(*selectedPos);
  } else {
    // Told to move without a way, the walker would wait for ever.
    order = "RESUME";
  }
  // The destination must be set before this event starts the walker. The "EXIT" that follows goes
  // to the screen's flow, not to the walker.
  walker.SendEvent(order);
  FsmEntity::SendEvent("EXIT");
}

// Sets the walker's destination and route and returns the event to send. Apart from the exit, the
// point is reserved for the walker before it arrives.
std::string UIPlayerMoveToPosition::SendToPoint(PeopleEntityControl& walker, FieldActionPoint& point) {
  People& person = *walker.people;
  if (point.Name() == "exit") {
    person.destinationID = People::kExit;
    // Walkers that leave head for a random position at a randomly picked end point, and the exit
    // itself is never marked as owned.
    walker.MovetToPos(Utility::RandomPos(Utility::PickRandom(PeopleManager::Instance->endPoints)));
    return "EXIT";
  }
  person.destinationID = point.uid;
  walker.MovetToPos(point.EntrancePoint()->WorldPosition());
  // Someone else's hold is ended before the new owner is written, while the point still names the
  // old one.
  if (point.isOwned && point.ownedPeople != person.uid)
    PeopleManager::Instance->ReleasePeopleFromActionPoint(point.uid);
  point.MarkOwned(person.uid);
  return "MOVE";
}

void MenuPlayerMoveToPosition::Describe(TypeBuilder<MenuPlayerMoveToPosition>& type) {
  type.Base<MenuImmediatly>();
  type.Methods<&MenuPlayerMoveToPosition::OnButtonMove>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
