/*
 * Places the markers that float over the town: buttons over houses, free cells and the sides of
 * the town, bonus labels, the house menu and a tutorial's finger. Overlays with lists keep world
 * positions and marker nodes in step, so that an index means the same marker in both. They rebuild
 * those lists on events, while PlaceMarkers only moves or hides existing nodes. A tap on a slot
 * goes to a menu, which may write the chosen cell to TycoonState, and this code then reads it back
 * from there.
 */
#include "screens/building/FieldOverlays.h"

#include "core/utility/TransformExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/widgets/controls/Button.h"
#include "screens/building/BuildingMenus.h"
#include "town/PrefTycoon.h"
#include "town/view/FieldManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/transition/Markers.h"

namespace VellPackage::Tycoon {
namespace {

// Nodes and handles go together: handles kept after the nodes are cleared would point at markers
// that no longer exist.
void ClearMarkers(Handle<Node> anchor, std::vector<Handle<Node>>& markers) {
  TransformExtension::ClearImmediate(anchor);
  markers.clear();
}

// The mark on the ground takes the place of the chosen cell's button.
void HideChosen(const std::vector<Handle<Node>>& buttons, const std::vector<HousePos>& cells) {
  // Scale 0 hides the button without changing its active state, and the others are set back to 1
  // so that an earlier choice reappears. There must be at least as many cells as buttons, or at()
  // throws.
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->SetLocalScale(Vec3(cells.at(i) == TycoonState::Instance->selectedPos ? 0 : 1));
}

}  // namespace

void UIFieldSlotBuild::Describe(TypeBuilder<UIFieldSlotBuild>& type) {
  type.Base<Component>();
  type.Field<&UIFieldSlotBuild::menu>();
  type.Methods<&UIFieldSlotBuild::OnButtonSelect>();
}

void UIFieldSlotExpand::Describe(TypeBuilder<UIFieldSlotExpand>& type) {
  type.Base<Component>();
  type.Field<&UIFieldSlotExpand::menu>();
  type.Methods<&UIFieldSlotExpand::OnButtonSelect>();
}

void UIFieldSlotMove::Describe(TypeBuilder<UIFieldSlotMove>& type) {
  type.Base<Component>();
  type.Field<&UIFieldSlotMove::menu>();
  type.Methods<&UIFieldSlotMove::OnButtonSelect>();
}

void UIFieldHouseFollow::Describe(TypeBuilder<UIFieldHouseFollow>& type) {
  using T = UIFieldHouseFollow;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::housePopupPrefab, &T::houseBuildPrefab, &T::expandPrefab, &T::housePopupAnchor, &T::buildPopupAnchor,
              &T::expandAnchor>();
}

void UIFieldHouseFollow::DoOnEnable() {
  FieldManager::OnFieldAreaChange.AddListener(this, &UIFieldHouseFollow::Init);
  TycoonState::Instance->isBuildMode.AddListener(this, &UIFieldHouseFollow::UpdateBuildModeUI);
  // The flag goes down before Init, which returns early when there is no FieldManager;
  // PlaceMarkers then stays idle.
  isInited = false;
  Init();
}

void UIFieldHouseFollow::DoOnDisable() {
  FieldManager::OnFieldAreaChange.RemoveListenersOf(this);
  if (TycoonState::Instance)
    TycoonState::Instance->isBuildMode.RemoveListener(this, &UIFieldHouseFollow::UpdateBuildModeUI);
}

void UIFieldHouseFollow::Init() {
  ClearMarkers(housePopupAnchor, houseUIRect);
  ClearMarkers(buildPopupAnchor, buildUIRect);
  ClearMarkers(expandAnchor, expandUIRect);
  if (!FieldManager::Instance) return;
  const FieldManager& town = *FieldManager::Instance;
  housePosition = town.GetHouseAllPosition();
  // The cells come back through noHousePos and their world positions as the result, so both lists
  // must come from the same call to agree by index.
  noHousePosition = town.GetNoHouseAllPosition(noHousePos, TycoonState::Instance->selectBuildHouse, nullptr);
  expandPosition = town.GetExpandBtnPos();

  for (const Ref<HouseVal>& house : Field::Instance->houseDatas)
    houseUIRect.push_back(
        AddMarker(housePopupPrefab, housePopupAnchor, [&](auto& slot) { slot.houseUID = house->uid; }));
  for (const HousePos cell : noHousePos)
    buildUIRect.push_back(AddMarker(houseBuildPrefab, buildPopupAnchor, [&](auto& slot) { slot.pos = cell; }));
  isInited = true;
  // Only the expansion buttons depend on the limit, so they come last: with a limit of 5, a count
  // of 4 still makes them and a count of 5 does not.
  if (Field::Instance->fieldSize.GetExpandCount() >= PrefTycoon::Instance->fieldMaxExpand) return;
  // The index in expandPosition is itself the side that OnButtonExpand receives, so its order must
  // match FieldManager's kLeft, kRight and kForward.
  for (int side = 0; side < std::ssize(expandPosition); ++side)
    expandUIRect.push_back(AddMarker(expandPrefab, expandAnchor, [&](auto& slot) { slot.side = side; }));
}

void UIFieldHouseFollow::PlaceMarkers() {
  if (!isInited) return;
  Place(houseUIRect, housePosition);
  Place(expandUIRect, expandPosition);
  if (!buildPopupAnchor->IsActiveSelf()) return;
  Place(buildUIRect, noHousePosition);
  HideChosen(buildUIRect, noHousePos);
}

void UIFieldHouseMove::Describe(TypeBuilder<UIFieldHouseMove>& type) {
  type.Base<UpdatableBehaviour>();
  type.Fields<&UIFieldHouseMove::houseMovePrefab, &UIFieldHouseMove::movePopupAnchor>();
}

void UIFieldHouseMove::DoOnEnable() {
  FieldManager::OnFieldAreaChange.AddListener(this, &UIFieldHouseMove::Init);
  isInited = false;
  Init();
}

void UIFieldHouseMove::DoOnDisable() { FieldManager::OnFieldAreaChange.RemoveListenersOf(this); }

void UIFieldHouseMove::Init() {
  ClearMarkers(movePopupAnchor, moveUIRect);
  const Ref<HouseVal> house = TycoonState::Instance->selectedHouse;
  if (!house || !FieldManager::Instance) return;
  movePosition = FieldManager::Instance->GetNoHouseAllPosition(movePos, house->Const(), house);
  for (const HousePos cell : movePos)
    moveUIRect.push_back(AddMarker(houseMovePrefab, movePopupAnchor, [&](auto& slot) { slot.pos = cell; }));
  isInited = true;
}

void UIFieldHouseMove::PlaceMarkers() {
  if (!isInited || !movePopupAnchor->IsActive()) return;
  Place(moveUIRect, movePosition);
  HideChosen(moveUIRect, movePos);
}

void UIFieldSelectPos::Describe(TypeBuilder<UIFieldSelectPos>& type) {
  using T = UIFieldSelectPos;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::positionType1, &T::positionType2, &T::houseBonusPrefab, &T::sideBonusAnchor>();
}

void UIFieldSelectPos::DoOnEnable() {
  TycoonState::Instance->selectedPos = HousePos::NoPosition();
  TycoonState::Instance->OnSelectHousePosChange.AddListener(this, &UIFieldSelectPos::UpdatePos);
  isInited = false;
  ClearMarkers(sideBonusAnchor, houseUIRect);
}

void UIFieldSelectPos::PlaceMarkers() {
  if (isInited) Place(houseUIRect, housePosition);
}

void UIFieldSelectPos::DoOnDisable() {
  if (TycoonState::Instance) TycoonState::Instance->OnSelectHousePosChange.RemoveListenersOf(this);
  RemoveCellMark();
}

void UIFieldSelectPos::RemoveCellMark() {
  if (cellMark) cellMark->Destroy();
}

void UIFieldSelectPos::UpdatePos() {
  const TycoonState& state = *TycoonState::Instance;
  // In build mode the house is the one picked for building, which does not stand yet; otherwise it
  // is the standing house being moved.
  const House* row = state.isBuildMode.Value() ? state.selectBuildHouse : state.selectedHouse->Const();
  RemoveCellMark();
  cellMark = TransformExtension::InstanceAndReset(row->houseAreaType == 1 ? positionType2 : positionType1, nullptr,
                                                  FieldManager::Instance->GetHouseWorldPos(state.selectedPos));
  UpdateBonusEffect(row, state.selectedPos);
}

void UIFieldSelectPos::UpdateBonusEffect(const House* house, HousePos pos) {
  const TycoonState& state = *TycoonState::Instance;
  const Ref<HouseVal> moved = state.isBuildMode.Value() ? nullptr : state.selectedHouse;
  ClearMarkers(sideBonusAnchor, houseUIRect);
  // This call fills bonusEffect as well; one marker is made for each bonus, in the order of the
  // positions.
  housePosition = FieldManager::Instance->GetAroundHousePosition(house, pos, bonusEffect, moved);
  for (const int bonus : bonusEffect)
    houseUIRect.push_back(AddMarker(houseBonusPrefab, sideBonusAnchor, [&](auto& slot) { slot.Init(bonus); }));
  isInited = true;
}

void UIBuildSubFollow::Init(Vec3 pos) {
  linkedHousePos = pos;
  isInit = true;
}

void UIBuildSubFollow::PlaceMarkers() {
  constexpr float kMargin = 16;
  if (!isInit) return;
  const Rect own = trans->LocalRect();
  const Vec2 reach = screenArea * 0.5f - kMargin;
  // The clamp keeps the whole rectangle on screen with its margin: for a width of 800 reach is
  // 384, and a node spanning -100 to 100 may have its position between -284 and 284.
  trans->SetAnchoredPosition(glm::clamp(ToCanvas(*mainCam, linkedHousePos), -reach - own.min, reach - own.max));
}

void UITuSelectHouse::Describe(TypeBuilder<UITuSelectHouse>& type) {
  type.Base<UpdatableBehaviour>();
  type.Field<&UITuSelectHouse::fingerRect>();
  type.Methods<&UITuSelectHouse::ChangeMode>();
}

void UITuSelectHouse::DoOnEnable() {
  ChangeMode(kAtHouse);
  uiCam = MarkerUICamera::cam;
}

void UITuSelectHouse::ChangeMode(int newMode) {
  mode = newMode;
  if (mode == kAtDetailButton) {
    // The menu must already be in the pool, where FieldOverlayMenu::Select puts it before the flow
    // shows it.
    target = MenuManager::Instance->FindMenuFromPool<MenuBuildingSub>()->detailBtn->GetNode();
  } else if (mode == kAtHouse) {
    // Needs at least one house in the "hTraining" group. The position is read once, so the finger
    // does not follow a later move.
    housePos = FieldManager::Instance->GetHouseWorldPos(Field::Instance->GetHouseGroupList("hTraining").at(0));
  }
}

void UITuSelectHouse::PlaceMarkers() {
  // The button belongs to the interface and is projected through the UI camera, while the house
  // stands in the world and goes through the main one.
  if (mode == kAtDetailButton) fingerRect->SetAnchoredPosition(ToCanvas(*uiCam, target->WorldPosition()));
  if (mode == kAtHouse) fingerRect->SetAnchoredPosition(ToCanvas(*mainCam, housePos));
}

}  // namespace VellPackage::Tycoon
