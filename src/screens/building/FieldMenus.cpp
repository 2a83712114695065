/*
 * Handles taps on the town's overlays: selecting a house, choosing a cell, building, moving and
 * expanding. Choices are kept in TycoonState, so a cell chosen by one tap is read by a later build
 * or move. Expansion takes two steps: OfferExpansion stores the side and the price and asks, and
 * Expand charges that stored price after a yes. Changes that succeed set the data-modified flag,
 * and screen changes go out as events.
 */
#include "screens/building/FieldMenus.h"

#include "club/career/UserData.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/Analytics.h"
#include "screens/building/BuildingMenus.h"
#include "screens/building/FieldOverlays.h"
#include "town/SharedControl.h"
#include "town/view/FieldManager.h"
#include "ui/modal/MenuModal.h"
#include "ui/toast/Toast.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon {
namespace {

bool IsBlocked(const std::string& flag) { return TutorialManager::Instance()->GetFlag(flag) > 0; }

// The position is stored before the event is raised because listeners such as UIFieldSelectPos
// read it back from TycoonState.
void ChooseCell(HousePos pos) {
  TycoonState::Instance->selectedPos = pos;
  TycoonState::Instance->OnSelectHousePosChange.Raise();
}

std::string ExpansionQuestion(int side) {
  switch (side) {
    case FieldManager::kLeft: return Localization::Get("expandLeft");
    case FieldManager::kRight: return Localization::Get("expandRight");
    case FieldManager::kForward: return Localization::Get("expandForward");
    default: return "";
  }
}

void StartTutorialOf(const std::string& houseID) {
  constexpr std::pair<std::string_view, const char*> kTutorials[] = {
      {"hBeauty01", "tutoBeauty"}, {"hGift01", "tutoGift"}, {"hBroadcast01", "tutoMedia"}};
  for (const auto& [id, tutorial] : kTutorials) {
    // Ids must match in full, so a house such as "hGift02" starts nothing.
    if (id == houseID) TutorialManager::Instance()->CheckAndStartTutorial(tutorial);
  }
}

}  // namespace

bool FieldOverlayMenu::CanSelect(const HouseVal& house) {
  if (!SharedControl::Instance->IsSafeTick() || TycoonState::Instance->isBuildMode.Value()) return false;
  // With selection disabled, one house id can still be let through: if allowHouseSelect is
  // "hGift01", only houses with that id pass.
  return !IsBlocked("disableHouseSelect") ||
         TutorialManager::Instance()->GetStringFlag("allowHouseSelect") == house.houseID;
}

void FieldOverlayMenu::Select(const Ref<HouseVal>& house) {
  TycoonState::Instance->selectedHouse = house;
  // The menu is taken from the pool and filled before HOUSE_DETAIL is sent, so that it has its
  // house when the flow shows it.
  const auto menu = MenuManager::Instance->PreloadMenuToPool<MenuBuildingSub>("MenuBuildingSub");
  menu->GetComponent<UIBuildSubFollow>()->Init(FieldManager::Instance->GetHouseWorldPos(house));
  menu->Init(house);
  FsmEntity::SendEvent("HOUSE_DETAIL");
}

bool FieldOverlayMenu::OfferExpansion(int side, Action accept) {
  // Side and price are stored before the funds are checked, so on false the caller can still use
  // buildCost to open the credit shop.
  selectedSide = side;
  buildCost = FieldManager::Instance->GetExpandCost(side);
  if (!Wallet::Instance->IsExistCredit({buildCost})) return false;
  OpenModal("modal", {.title = Localization::Get("expandVillage"),
                      .message = ExpansionQuestion(side),
                      .yesCaption = buildCost.ToString(false, true),
                      .noCaption = Localization::Get("cancel"),
                      .yesCallback = std::move(accept)});
  return true;
}

bool FieldOverlayMenu::Expand() const {
  // The charge can fail even after the earlier check, since the balance may have changed while the
  // question was open.
  if (!Wallet::Instance->ConsumeCredit({buildCost})) return false;
  FieldSize& size = Field::Instance->fieldSize;
  // One purchase widens one side by 1: from left 2 and right 1, a left expansion gives left 3 and
  // leaves right alone.
  if (selectedSide == FieldManager::kLeft) ++size.left;
  if (selectedSide == FieldManager::kRight) ++size.right;
  if (selectedSide == FieldManager::kForward) ++size.forward;
  SharedControl::Instance->SetDataModifiedFlag(true);
  FieldManager::Instance->RedrawFieldExceptHouse();
  return true;
}

void MenuFieldHouseFollow::Describe(TypeBuilder<MenuFieldHouseFollow>& type) {
  using T = MenuFieldHouseFollow;
  type.Base<Menu>();
  type.Field<&T::houseDetail>();
  type.Methods<&T::OnButtonBuildHouse, &T::OnButtonExpand>();
}

void MenuFieldHouseFollow::Opening() {
  MenuOf::Opening();
  FieldManager::OnHouseSelected.AddListener(this, &MenuFieldHouseFollow::OnHouseSelected);
}

// Undoes the subscription made in Opening; without this a disabled overlay would go on hearing of
// taps.
void MenuFieldHouseFollow::OnDisabled() { FieldManager::OnHouseSelected.RemoveListenersOf(this); }

void MenuFieldHouseFollow::StateChange(const std::string& menuState) {
  MenuOf::StateChange(menuState);
  // Other states leave houseDetail as it was.
  if (menuState == "on" || menuState == "off") houseDetail->SetActive(menuState == "on");
}

void MenuFieldHouseFollow::OnHouseSelected(Ref<HouseVal> houseVal) {
  if (!CanSelect(*houseVal)) return;
  // Passing CanSelect with the lock set means that this is the house the tutorial allows, so the
  // tap advances it.
  if (IsBlocked("disableHouseSelect")) TutorialManager::Instance()->NextTutorial();
  Select(houseVal);
}

void MenuFieldHouseFollow::OnButtonSelectHousePos(HousePos pos) {
  if (!IsBlocked("disableBuildPosSelect")) ChooseCell(pos);
}

void MenuFieldHouseFollow::OnButtonBuildHouse() {
  if (IsBlocked("disableBuildPosSelect")) return;
  const House& row = *TycoonState::Instance->selectBuildHouse;
  // The balance is only checked here; the charge waits until BuildHouse has succeeded, so a
  // refused cell costs nothing.
  if (!Wallet::Instance->IsExistCredit({row.buildCost})) return Wallet::Instance->PopCreditShopModal({row.buildCost});
  if (!FieldManager::Instance->BuildHouse(row.id, TycoonState::Instance->selectedPos, true))
    return ToastRefusal("notEnoughSpace");
  Wallet::Instance->ConsumeCredit({row.buildCost});
  SharedControl::Instance->SetDataModifiedFlag(true);
  FsmEntity::SendEvent("CONTINUE");
  StartTutorialOf(row.id);
  auto& career = *Adoptor::SoftBall::UserData::Instance;
  career.SetBuilding(career.Building() + 1);
  Analytics::Get().LogEvent("Building", "build", row.id);
}

void MenuFieldHouseFollow::OnButtonExpand(int side) {
  if (!OfferExpansion(side, Bind(this, &MenuFieldHouseFollow::ActionExpand)))
    Wallet::Instance->PopCreditShopModal({buildCost});
}

void MenuFieldHouseFollow::ActionExpand() {
  if (Expand()) Audio::PlayOneShot("build");
}

void MenuFieldHousePopup::Describe(TypeBuilder<MenuFieldHousePopup>& type) {
  type.Base<Menu>();
  type.Methods<&MenuFieldHousePopup::OnButtonSelectHouse, &MenuFieldHousePopup::OnButtonExpand>();
}

void MenuFieldHousePopup::OnButtonSelectHouse(int uid) {
  const Ref<HouseVal> house = Field::Instance->GetHouseVal(uid);
  // The null test comes first because CanSelect takes a reference to the house.
  if (house && CanSelect(*house)) Select(house);
}

void MenuFieldHousePopup::OnButtonBuildHouse(HousePos pos) {
  TycoonState::Instance->selectedPos = pos;
  FsmEntity::SendEvent("BUILD_HOUSE");
}

void MenuFieldHousePopup::OnButtonExpand(int side) {
  OfferExpansion(side, Bind(this, &MenuFieldHousePopup::ActionExpand));
}

void MenuFieldHouseMove::Describe(TypeBuilder<MenuFieldHouseMove>& type) {
  type.Base<Menu>();
  type.Field<&MenuFieldHouseMove::stateTab>();
  type.Methods<&MenuFieldHouseMove::OnButtonMove>();
}

void MenuFieldHouseMove::Opening() {
  // The cell of an earlier choice is cleared before the menu opens, in step with tab 0 below.
  TycoonState::Instance->selectedPos = HousePos::NoPosition();
  MenuImmediatly::Opening();
  stateTab->Select(0);
}

void MenuFieldHouseMove::OnButtonSelectPos(HousePos pos) {
  ChooseCell(pos);
  stateTab->Select(1);
}

void MenuFieldHouseMove::OnButtonMove() {
  const TycoonState& state = *TycoonState::Instance;
  // A failed move sends no event and keeps the selection, so the player can pick another cell.
  if (!FieldManager::Instance->MoveHouse(state.selectedHouse, state.selectedPos)) return ToastRefusal("notEnoughSpace");
  SharedControl::Instance->SetDataModifiedFlag(true);
  FsmEntity::SendEvent("BACK");
}

}  // namespace VellPackage::Tycoon
