/*
 * Fills the card of one building from its catalogue row and handles its unlock and build buttons.
 * Init finds the row by houseID and notes whether it is locked, then UpdateUI draws everything
 * from that. The build button checks for space and credit, leaves the chosen house in TycoonState
 * and sends an event to the state machine. The buttons use the row that Init found, so it must
 * have succeeded before they are pressed.
 */
#include "screens/building/UIBuildingSelectSlot.h"

#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "economy/Wallet.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "people/SharedControlAD.h"
#include "town/TycoonState.h"
#include "town/view/FieldManager.h"
#include "ui/toast/Toast.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon {
namespace {

// Ids that differ only in digits and hyphens share a family, so "cafe-1" and "cafe-2" both give
// "cafe". The id is taken by value because it is edited in place.
std::string FamilyOf(std::string houseID) {
  std::erase_if(houseID, [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
  return houseID;
}

}  // namespace

std::string EffectsText(const House& house) {
  return EffectOptionTable(house.effectOption).ToString(EffectOption::kIconNameAmount, "", house.grade, 1);
}

void UIBuildingSelectSlot::Describe(TypeBuilder<UIBuildingSelectSlot>& type) {
  using T = UIBuildingSelectSlot;
  type.Base<Component>();
  type.Field<&T::houseID>().Names("house");
  type.Fields<&T::enableAndInit, &T::isNewBuildSlot, &T::houseImg, &T::gradeText, &T::houseNameText, &T::houseDescText,
              &T::effectText, &T::houseLimitText, &T::stateTab, &T::buildCost, &T::arbeitBadgeObj>();
  type.OptionalFields<&T::bgImg, &T::buildCountLimits, &T::limitsizeText>();
  type.Methods<&T::OnButtonUnlock, &T::OnButtonBuild>();
}

void UIBuildingSelectSlot::OnEnabled() {
  if (enableAndInit) Init();
}

void UIBuildingSelectSlot::Init() {
  // An unknown id is reported and the card is not redrawn.
  house = House::Find(houseID);
  if (!house) return ReportMissing("house", houseID);
  isLocked = SharedControl::IsLocked(house->unlockCond);
  UpdateUI();
}

void UIBuildingSelectSlot::Init(const std::string& id) {
  houseID = id;
  Init();
}

void UIBuildingSelectSlot::UpdateUI() {
  constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
  // A reached limit outranks the lock. ShowBuildLimit also updates the counter, so it has to run
  // on each redraw.
  stateTab->Select(ShowBuildLimit() ? kAtLimit : isLocked ? kLocked : kAvailable);
  if (bgImg) bgImg->SetColor(isLocked ? Color::Black() : house->mainColor);
  houseImg->SetSprite(house->showcaseSprite);
  houseImg->SetNativeSize();
  houseImg->SetColor(isLocked ? kGrey : Color::White());
  gradeText->GetNode()->Parent()->SetActive(!house->upgradedHouse.empty());
  // Grades count from 0, so grade 0 reads "LV 1".
  gradeText->SetText(Format("LV {0}", house->grade + 1));
  houseNameText->SetText(Localization::Get(house->nameCode));
  houseDescText->SetText(Localization::Get(house->descCode));
  effectText->SetText(EffectsText(*house));
  houseLimitText->SetText(Format("{0}  <size=150%><sprite=\"points\" name=man2> {1}</size>",
                                 Localization::Get("enterLimit"), house->playerCapacity));
  buildCost.SetCost(house->buildCost);
  arbeitBadgeObj->SetActive(house->arbeitOption.maxJobCount > 0);
}

// The limit is looked up by the full id, but houses are counted by family, whatever their grade. A
// limit of 0 or less means none, and the counter is hidden. With a limit of 3 and 3 houses
// standing, it reads "3/3" and the answer is true.
bool UIBuildingSelectSlot::ShowBuildLimit() {
  if (!buildCountLimits) return false;
  const int limit = Adoptor::SharedControlAD::Instance->GetBuildLimitCount(houseID);
  const bool isLimited = limit > 0 && isNewBuildSlot;
  buildCountLimits->SetActive(isLimited);
  if (!isLimited) return false;
  const int count = Field::Instance->GetHouseNum(FamilyOf(houseID));
  limitsizeText->SetText(Format("{0}/{1}", count, limit));
  return count >= limit;
}

void UIBuildingSelectSlot::OnButtonUnlock() { Toast(SharedControl::Instance->GetUnlockCondString(house->unlockCond)); }

void UIBuildingSelectSlot::OnButtonBuild() {
  if (FieldManager::Instance->GetNoHousePositionCount(house, nullptr) == 0) return ToastRefusal("notEnoughSpace");
  // During the tutorial a house can be chosen without the credit for it.
  if (!Wallet::Instance->IsExistCredit({house->buildCost}) && !TutorialManager::Instance()->IsInTutorial())
    return Wallet::Instance->PopCreditShopModal({house->buildCost});
  // Stored before the event is sent, so that whatever handles the event finds the house already
  // chosen.
  TycoonState::Instance->selectBuildHouse = house;
  FsmEntity::SendEvent("SELECT");
}

}  // namespace VellPackage::Tycoon
