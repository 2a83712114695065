#include "screens/living/MenuLivingRoom.h"

#include "club/SharedControlSB.h"
#include "core/fsm/FsmEntity.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/templates/Templates.h"
#include "people/actions/FieldActionPointManager.h"
#include "people/cards/ModalColorPicker.h"
#include "people/crowd/PeopleManager.h"
#include "town/TycoonState.h"
#include "town/interior/InteriorItem.h"
#include "town/interior/InteriorItemProp.h"
#include "town/interior/InteriorManager.h"
#include "ui/toast/Toast.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

std::vector<Handle<FieldActionPoint>> PointsOf(const Node& prop) {
  return prop.GetComponentsInChildren<FieldActionPoint>();
}

void Lift(const Node& prop) {
  prop.GetComponent<InteriorItemProp>()->ColliderOff();
  for (const Handle<FieldActionPoint> point : PointsOf(prop)) {
    point->isSuspended = true;
    PeopleManager::Instance->ReleasePeopleFromActionPoint(point->uid);
  }
}

void PutDown(const Node& prop) {
  prop.GetComponent<InteriorItemProp>()->ColliderOn();
  for (const Handle<FieldActionPoint> point : PointsOf(prop)) point->isSuspended = false;
}

void DropOntoTable(Node& prop) {
  constexpr float kDropHeight = 100, kReach = 150;
  const Ray down{prop.WorldPosition() + Vec3(0, kDropHeight, 0), Vec3(0, -1, 0)};
  if (const auto hit = Physics::Raycast(down, kReach, MenuLivingRoom::interiorLayerMask, Physics::Triggers::Ignore))
    prop.SetWorldPosition(hit->point);
}

}  // namespace

void SharedControlSB::SetInteriorInstallFlag(bool flag) { MenuLivingRoom::isItemInstallPhase = flag; }

void MenuLivingRoom::Describe(TypeBuilder<MenuLivingRoom>& type) { type.Methods<&MenuLivingRoom::InitLivingRoom>(); }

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
  if (item->type == InteriorItemType::OnFloorTable) DropOntoTable(prop);
  prop.GetComponent<InteriorItemProp>()->Init(selectedItem);
  Lift(prop);
}

void MenuLivingRoom::SelectPlacedItem(const Ref<InteriorItemVal>& itemVal) {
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
  for (const Handle<FieldActionPoint> point : PointsOf(*selectedItemTrans))
    FieldActionPointManager::Instance()->RemoveActionPoint(point);
  selectedItemTrans->Destroy();
}

void MenuLivingRoom::ClearSelection() {
  selectedItemTrans = nullptr;
  SetSelectedItem(nullptr);
}

void MenuLivingRoom::PickColor(Color prevColor, const std::function<void(Color)>& apply) {
  const auto answer = [prevColor, apply](bool isConfirm) {
    isConfirm ? SharedControl::Instance->SetDataModifiedFlag(true) : apply(prevColor);
  };
  ModalColorPicker::Ask(apply, answer, prevColor);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
