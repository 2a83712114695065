/*
 * Runs the menus for a house that stands in the town: details, removal, moving and upgrading. The
 * selected house is passed through TycoonState, and MenuBuildingSub also gets it by Init, which
 * has to run before its buttons are used. Button handlers check their conditions and then send an
 * event to the flow, which changes screens. Removal and upgrade change the town here, mark the
 * data as modified and only then send their event.
 */
#include "screens/building/BuildingMenus.h"

#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "economy/Wallet.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/Analytics.h"
#include "engine/text/Label.h"
#include "engine/widgets/controls/Button.h"
#include "town/SharedControl.h"
#include "town/TycoonState.h"
#include "town/view/FieldManager.h"
#include "ui/modal/MenuModal.h"
#include "ui/toast/Toast.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon {
namespace {

bool IsSubMenuBlocked() { return TutorialManager::Instance()->GetFlag("disableSubMenu") > 0; }

// While the tutorial blocks the submenu the event is dropped, not queued for later.
void SendUnlessBlocked(const std::string& event) {
  if (!IsSubMenuBlocked()) FsmEntity::SendEvent(event);
}

}  // namespace

void MenuBuildingSelect::Opening() {
  MenuWithTween::Opening();
  // Clears the cell left from an earlier choice, so that the catalogue opens with none chosen.
  TycoonState::Instance->selectedPos = HousePos::NoPosition();
}

void MenuBuildingSub::Describe(TypeBuilder<MenuBuildingSub>& type) {
  using T = MenuBuildingSub;
  type.Base<MenuWithTween>();
  type.Fields<&T::houseNameText, &T::houseEffectText, &T::entryLimitText, &T::removeBtn, &T::upgradeBtn, &T::moveBtn,
              &T::detailBtn>();
  type.Methods<&T::OnButtonDetail, &T::OnButtonRemove, &T::OnButtonUpgrade, &T::OnButtonMove,
               &T::OnButtonCloseSubMenu>();
}

void MenuBuildingSub::Init(Ref<HouseVal> houseData) {
  houseVal = std::move(houseData);
  // The row of constants is cached beside the house; UpdateUI and the button handlers dereference
  // it unchecked, so Init must come first.
  house = houseVal->Const();
  UpdateUI();
}

void MenuBuildingSub::UpdateUI() {
  houseNameText->SetText(Localization::Get(house->nameCode));
  houseEffectText->SetText(EffectsText(*house));
  entryLimitText->SetText(Format("{0}\n<size=150%><sprite=\"points\" name=man2> {1}</size>",
                                 Localization::Get("enterLimit"), house->playerCapacity));
  // Lobbies are matched by substring, so a house whose id contains "Lobby" gets neither its move
  // nor its remove button.
  const bool isLobby = Contains(house->id, "Lobby");
  const bool hasRoom = !house->interiorSceneName.empty() || !house->InteriorEventName.empty();
  removeBtn->SetInteractable(!isLobby);
  moveBtn->SetInteractable(!isLobby);
  upgradeBtn->SetInteractable(!house->upgradedHouse.empty());
  detailBtn->SetInteractable(hasRoom && !Contains(house->id, "Lounge"));
}

void MenuBuildingSub::OnButtonDetail() {
  if (house->InteriorEventName.empty()) return;
  // A blocked submenu still lets this button through when allowShowDetail is above 0, and the tap
  // then advances the tutorial before the room is entered.
  if (IsSubMenuBlocked()) {
    if (TutorialManager::Instance()->GetFlag("allowShowDetail") <= 0) return;
    TutorialManager::Instance()->NextTutorial();
  }
  FsmEntity::SendEvent(house->InteriorEventName);
}

void MenuBuildingSub::OnButtonRemove() {
  if (IsSubMenuBlocked()) return;
  if (!Field::Instance->IsRemovableHouse(houseVal)) return ToastRefusal("cantRemove");
  OpenModal("modal", {.title = Localization::Get("removeHouse"),
                      .message = Localization::Get("removeHouseDesc"),
                      .yesCaption = Localization::Get("yes"),
                      .noCaption = Localization::Get("no"),
                      .yesCallback = Bind(this, &MenuBuildingSub::ActionHouseRemove)});
}

void MenuBuildingSub::ActionHouseRemove() {
  // Reached only after the player says yes. A failed removal ends here, so no data flag, event or
  // analytics entry follows.
  if (!FieldManager::Instance->RemoveHouse(houseVal->uid, true, true)) return;
  SharedControl::Instance->SetDataModifiedFlag(true);
  FsmEntity::SendEvent("EXIT");
  Analytics::Get().LogEvent("Building", "remove", house->id);
}

void MenuBuildingSub::OnButtonUpgrade() {
  if (!house->upgradedHouse.empty()) SendUnlessBlocked("UPGRADE_HOUSE");
}

void MenuBuildingSub::OnButtonMove() {
  const Ref<HouseVal> selected = TycoonState::Instance->selectedHouse;
  // With no cell to move to, the player gets a message and the move screen is not asked for.
  if (FieldManager::Instance->GetNoHousePositionCount(selected->Const(), selected) == 0)
    return ToastRefusal("notEnoughSpace");
  SendUnlessBlocked("MOVE_HOUSE");
}

void MenuBuildingSub::OnButtonCloseSubMenu() { SendUnlessBlocked("EXIT"); }

void MenuBuildingUpgrade::Describe(TypeBuilder<MenuBuildingUpgrade>& type) {
  using T = MenuBuildingUpgrade;
  type.Base<MenuWithTween>();
  type.Fields<&T::slotSrc, &T::slotTgt>();
  type.Methods<&T::OnButtonUpgrade, &T::OnButtonLocked>();
}

void MenuBuildingUpgrade::Opening() {
  MenuWithTween::Opening();
  UpdateUI();
}

void MenuBuildingUpgrade::UpdateUI() {
  const House& current = *TycoonState::Instance->selectedHouse->Const();
  slotSrc->Init(current.id);
  slotTgt->Init(current.upgradedHouse);
}

// Reads the grade from the target slot, so UpdateUI must have filled slotTgt before a purchase or
// an unlock message.
const House& MenuBuildingUpgrade::NextGrade() const { return *House::Find(slotTgt->houseID); }

void MenuBuildingUpgrade::OnButtonUpgrade() {
  // A second tap while the screen closes must not buy again.
  if (!IsOpen()) return;
  const Cost cost = NextGrade().buildCost;
  // Payment comes first: a refused charge opens the credit shop and leaves the house as it was.
  if (!Wallet::Instance->ConsumeCredit({cost})) return Wallet::Instance->PopCreditShopModal({cost});
  FieldManager::Instance->UpgradeHouse(TycoonState::Instance->selectedHouse, true);
  SharedControl::Instance->SetDataModifiedFlag(true);
  FsmEntity::SendEvent("BACK");
}

void MenuBuildingUpgrade::OnButtonLocked() {
  Toast(SharedControl::Instance->GetUnlockCondString(NextGrade().unlockCond));
}

}  // namespace VellPackage::Tycoon
