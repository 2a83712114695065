/*
 * Holds the selection that the living room's screens work on, and the steps that change it. A
 * piece is selected either as a new preview or as one already placed; both routes set the record,
 * obtain its prop and lift that prop. StoreSelectedPose then copies the prop's pose into the
 * record, and PutSelectedDown also makes the prop solid and usable again. The selection is static
 * and outlives a visit, so InitLivingRoom empties it first.
 */
#include "screens/living/MenuLivingRoom.h"

#include <cmath>
#include <limits>
#include <optional>

#include "club/SharedControlSB.h"
#include "core/fsm/FsmEntity.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/templates/Templates.h"
#include "engine/widgets/canvas/Canvas.h"
#include "people/actions/FieldActionPointManager.h"
#include "people/crowd/PeopleManager.h"
#include "screens/cards/ModalColorPicker.h"
#include "town/TycoonState.h"
#include "town/interior/InteriorItem.h"
#include "town/interior/InteriorItemProp.h"
#include "town/interior/InteriorManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/toast/Toast.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

std::vector<Handle<FieldActionPoint>> PointsOf(const Node& prop) {
  return prop.GetComponentsInChildren<FieldActionPoint>();
}

// Undone by PutDown. A point is suspended before its people are released, so it is already closed
// when they are let go.
void Lift(const Node& prop) {
  prop.GetComponent<InteriorItemProp>()->ColliderOff();
  for (const Handle<FieldActionPoint> point : PointsOf(prop)) {
    point->isSuspended = true;
    PeopleManager::Instance->ReleasePeopleFromActionPoint(point->uid);
  }
}

// The left and right ends, in pixels, of what the main camera shows of a piece; empty when it cannot be seen.
std::optional<std::pair<float, float>> ScreenSpan(const Node& prop) {
  const Handle<Camera> camera = Camera::Main();
  const std::vector<Handle<Renderer>> renderers = prop.GetComponentsInChildren<Renderer>();
  if (!camera || renderers.empty()) return std::nullopt;
  Bounds box = renderers.front()->WorldBounds();
  for (const Handle<Renderer> renderer : renderers) {
    box.Include(renderer->WorldBounds().min);
    box.Include(renderer->WorldBounds().max);
  }
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  for (const float x : {box.min.x, box.max.x}) {
    for (const float y : {box.min.y, box.max.y}) {
      for (const float z : {box.min.z, box.max.z}) {
        const Vec3 seen = camera->WorldToScreen(Vec3(x, y, z));
        // A corner level with the camera or behind it has no usable screen position, so the whole
        // piece counts as unseen and StandBeside leaves the panel where it is.
        if (seen.z <= 0) return std::nullopt;
        left = std::min(left, seen.x);
        right = std::max(right, seen.x);
      }
    }
  }
  return std::pair(left, right);
}

// The colour dialog stands at the side of the screen where it hides less of the piece being coloured.
void StandBeside(const Node& prop) {
  const Handle<ModalColorPicker> picker = MenuManager::Instance->FindMenuFromActived<ModalColorPicker>();
  const Handle<Node> panel = picker ? picker->GetNode()->Find("panel") : nullptr;
  const std::optional<std::pair<float, float>> span = ScreenSpan(prop);
  if (!panel || !span) return;
  const float unit = Canvas::PixelsPerUnit(), middle = engine::Screen::Size().x * 0.5f;
  Vec3 at = panel->AnchoredPosition3D();
  const float half = panel->Size().x * 0.5f * unit, away = std::abs(at.x) * unit;
  // Pixels of the piece that a panel centred at this x would cover, 0 when they do not overlap.
  // With middle 640, half 200 and away 400, a piece spanning 300 to 500 loses 140 on the left (300
  // to 440) and 0 on the right, so the panel goes right. A tie goes right too.
  const auto hidden = [&](float centre) {
    return std::max(0.f, std::min(span->second, centre + half) - std::max(span->first, centre - half));
  };
  at.x = std::abs(at.x) * (hidden(middle - away) < hidden(middle + away) ? -1.f : 1.f);
  panel->SetAnchoredPosition3D(at);
}

void PutDown(const Node& prop) {
  prop.GetComponent<InteriorItemProp>()->ColliderOn();
  for (const Handle<FieldActionPoint> point : PointsOf(prop)) point->isSuspended = false;
}

// The ray runs from 100 above the prop to 50 below it: from a spawn height of 80 it covers 180
// down to 30. A miss leaves the prop where it stands.
void DropOntoTable(Node& prop) {
  constexpr float kDropHeight = 100, kReach = 150;
  const Ray down{prop.WorldPosition() + Vec3(0, kDropHeight, 0), Vec3(0, -1, 0)};
  if (const auto hit = Physics::Raycast(down, kReach, MenuLivingRoom::interiorLayerMask, Physics::Triggers::Ignore))
    prop.SetWorldPosition(hit->point);
}

}  // namespace

void SharedControlSB::SetInteriorInstallFlag(bool flag) { MenuLivingRoom::isItemInstallPhase = flag; }

void MenuLivingRoom::Describe(TypeBuilder<MenuLivingRoom>& type) { type.Methods<&MenuLivingRoom::InitLivingRoom>(); }

// The methods that select a piece call this before they assign selectedItemTrans, so listeners can
// rely only on the item passed to them. Clearing the selection raises the event too, with an empty
// item.
void MenuLivingRoom::SetSelectedItem(Ref<InteriorItemVal> item) {
  selectedItem = std::move(item);
  OnSelectedItemChange.Raise(selectedItem);
}

Ref<Interior> MenuLivingRoom::Room() {
  const Ref<HouseVal>& house = TycoonState::Instance->selectedHouse;
  return house ? house->contentsData.As<Interior>() : nullptr;
}

void MenuLivingRoom::InitLivingRoom() {
  ClearSelection();
  if (const Handle<InteriorManager> manager = Scenes::FindComponent<InteriorManager>()) manager->Init(Room());
  TutorialManager::Instance()->CheckAndStartTutorial("tutoLivingRoom");
}

Handle<Node> MenuLivingRoom::GetInteriorItemTrans(const Ref<InteriorItemVal>& item) {
  for (const Handle<Node> child : InteriorManager::Instance->furnitureAnchor->Children()) {
    if (child->GetComponent<InteriorItemProp>()->itemVal()->uid == item->uid) return child;
  }
  return nullptr;
}

// Room() must not be empty here, even in a tutorial, because the ticket count is read first.
bool MenuLivingRoom::CheckTicket() {
  if (Room()->interiorTicket > 0 || TutorialManager::Instance()->IsInTutorial()) return true;
  ToastRefusal("getInteriorTicket");
  return false;
}

void MenuLivingRoom::MakePreviewInteriorItem(const InteriorItem* item) {
  SetSelectedItem(MakeRef<InteriorItemVal>(item));
  const InteriorManager& room = *InteriorManager::Instance;
  const Node& spawnPoint = item->type == InteriorItemType::OnWall ? *room.wallSpawnPoint : *room.floorSpawnPoint;
  selectedItemTrans = Instantiate(item->playablePrefab, room.furnitureAnchor);
  Node& prop = *selectedItemTrans;
  prop.SetWorldPosition(spawnPoint.WorldPosition());
  prop.SetWorldRotation(spawnPoint.WorldRotation());
  // The drop ray starts from the prop's own position, so the spawn position has to be set before
  // this.
  if (item->type == InteriorItemType::OnFloorTable) DropOntoTable(prop);
  prop.GetComponent<InteriorItemProp>()->Init(selectedItem);
  Lift(prop);
}

void MenuLivingRoom::SelectPlacedItem(const Ref<InteriorItemVal>& itemVal) {
  // Without this, the piece selected before would keep its collider off and its action points
  // suspended. Its pose is not stored here.
  if (selectedItemTrans) PutDown(*selectedItemTrans);
  SetSelectedItem(itemVal);
  selectedItemTrans = GetInteriorItemTrans(itemVal);
  Lift(*selectedItemTrans);
  FsmEntity::SendEvent("DETAIL");
}

void MenuLivingRoom::OnInteriorItemTransSelected(const Ref<InteriorItemVal>& itemVal) {
  if (TutorialManager::Instance()->GetFlag("disableInteriorSelect") > 0) return;
  if (isItemSelectable && !isItemInstallPhase) SelectPlacedItem(itemVal);
}

void MenuLivingRoom::StoreSelectedPose() {
  selectedItem->pos = selectedItemTrans->LocalPosition();
  selectedItem->rot = selectedItemTrans->LocalEuler();
}

void MenuLivingRoom::PutSelectedDown() {
  StoreSelectedPose();
  PutDown(*selectedItemTrans);
}

void MenuLivingRoom::DestroySelectedProp() {
  // The points are found through the prop's children, so they are unregistered while the prop
  // still exists. The selection fields stay as they are; ClearSelection empties them.
  for (const Handle<FieldActionPoint> point : PointsOf(*selectedItemTrans))
    FieldActionPointManager::Instance()->RemoveActionPoint(point);
  selectedItemTrans->Destroy();
}

void MenuLivingRoom::ClearSelection() {
  selectedItemTrans = nullptr;
  SetSelectedItem(nullptr);
}

void MenuLivingRoom::PickColor(Color prevColor, const std::function<void(Color)>& apply, const Node* piece) {
  // Confirming only marks the data as modified, since apply has already stored the last colour
  // tried; cancelling runs apply once more with the old colour. Both are captured by copy because
  // the picker is still open when this method returns.
  const auto answer = [prevColor, apply](bool isConfirm) {
    isConfirm ? SharedControl::Instance->SetDataModifiedFlag(true) : apply(prevColor);
  };
  ModalColorPicker::Ask(apply, answer, prevColor);
  if (piece) StandBeside(*piece);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
