/*
 * Lists the town's job houses and lets the player start or collect their jobs, one at a time or
 * all at once. Opening fetches the houses and UpdateUI hands one to each row, which redraws itself
 * on the clock tick while its job runs. A row's buttons store its house in the static
 * currentSelectHouse and then send a state machine event; ArbeitStart and ArbeitGet act on that
 * stored house, so selecting must come first. The button for all houses is chosen by scanning
 * their jobs.
 */
#include "screens/jobs/MenuArbeit.h"

#include <algorithm>

#include "club/career/UserData.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/club/ClubScreens.h"
#include "town/field/JobPay.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

enum RowState { kReady, kWorking, kDone };

constexpr const char* kPickingAHouse = "tutoArbeit.arbeitSelect";

}  // namespace

void SlotArbeit::Describe(TypeBuilder<SlotArbeit>& type) {
  using T = SlotArbeit;
  type.Base<Component>();
  type.Fields<&T::arbeitMenu, &T::imgHouse, &T::title, &T::salery, &T::arbeitCountText, &T::arbeitCountObj,
              &T::currentStatus, &T::readyCount, &T::gauge, &T::termText, &T::getPaidText>();
  // One colour for idle and one for working, since UpdataUI indexes them with a bool.
  type.Field<&T::houseColor>().Size(2);
  type.Methods<&T::SelectHouseInfo, &T::OnButtonDetail, &T::OnButtonStart, &T::OnButtonGet>();
}

void SlotArbeit::OnEnabled() { UserData::Instance->timeTick.AddListener(this, &SlotArbeit::TimeTickUpdate); }

void SlotArbeit::OnDisabled() { UserData::Instance->timeTick.RemoveListener(this, &SlotArbeit::TimeTickUpdate); }

void SlotArbeit::Init(Ref<HouseVal> house) {
  houseInfo = std::move(house);
  UpdataUI();
}

void SlotArbeit::UpdataUI() {
  if (!houseInfo) return;
  const bool isRunning = houseInfo->arbeitPlayer.isArbeit;
  ShowHouse(*houseInfo);
  imgHouse->SetColor(houseColor.at(isRunning));
  // Must come before UpdateUIReady, which reads the arbeitCount stored here.
  UpdateUIArbeitCount();
  if (!isRunning) return UpdateUIReady();
  // Draws the running state at once instead of leaving the row stale until the next tick.
  TimeTickUpdate(TimeTick::Tick());
}

void SlotArbeit::UpdateUIArbeitCount() {
  arbeitCount = WorkerCount(*houseInfo);
  arbeitCountObj->SetActive(arbeitCount > 0);
  arbeitCountText->SetText(Format("<sprite=\"points\" name=man2>{0}", arbeitCount));
}

void SlotArbeit::TimeTickUpdate(int) {
  // Ticks can arrive before Init has set a house, and an idle row has nothing that changes with
  // time.
  if (!houseInfo || !houseInfo->arbeitPlayer.isArbeit) return;
  if (houseInfo->arbeitPlayer.CheckArbeitComplete()) return UpdateUIGet();
  UpdateUIActive();
}

void SlotArbeit::UpdateUIReady() {
  currentStatus->Select(kReady);
  // With nobody assigned this quotes the pay of one worker: max(0, 1) is 1, while 3 workers stay
  // 3.
  salery->SetText(Format("{0} {1}", Localization::Get("pay"), PayText(JobPay(*houseInfo, std::max(arbeitCount, 1)))));
  readyCount->Select(arbeitCount > 0);
}

void SlotArbeit::UpdateUIActive() {
  currentStatus->Select(kWorking);
  ShowProgress(houseInfo->arbeitPlayer);
}

void SlotArbeit::UpdateUIGet() {
  currentStatus->Select(kDone);
  getPaidText->SetText(PayText(JobPay(*houseInfo, arbeitCount)));
  // A job can finish while the menu is open, so the shared button must be chosen again.
  arbeitMenu->UpdateButton();
}

void SlotArbeit::SelectHouseInfo() { MenuArbeit::currentSelectHouse = houseInfo; }

void SlotArbeit::OnButtonDetail() {
  AdvanceTutorialIn(kPickingAHouse);
  // Stored before the event, because the detail page reads the house from there.
  SelectHouseInfo();
  FsmEntity::SendEvent("DETAIL");
}

void SlotArbeit::OnButtonStart() {
  if (TutorialManager::Instance()->IsInTutorialState(kPickingAHouse)) OnButtonDetail();
  SelectHouseInfo();
  FsmEntity::SendEvent("START");
}

void SlotArbeit::OnButtonGet() {
  SelectHouseInfo();
  FsmEntity::SendEvent("GET");
}

void MenuArbeit::Describe(TypeBuilder<MenuArbeit>& type) {
  using T = MenuArbeit;
  type.Base<MenuImmediatly>();
  type.Fields<&T::slotPref, &T::itemList, &T::noExistObj, &T::getOrStartObj, &T::fanBonusText>();
  type.Methods<&T::ArbeitStart, &T::ArbeitGet, &T::OnButtonGetAll, &T::OnButtonStartAll, &T::OnScrollUpdate>();
}

void MenuArbeit::ArbeitStart() {
  RunJobStep(currentSelectHouse, &HouseVal::ArbeitStart);
  Instance->UpdateUI();
}

void MenuArbeit::ArbeitGet() {
  RunJobStep(currentSelectHouse, &HouseVal::ArbeitGet);
  Instance->UpdateUI();
}

void MenuArbeit::Opening() {
  MenuImmediatly::Opening();
  arbeitHouseList = Field::Instance->GetArbeitHouses();
  // Needs the list fetched above, and registers the first row by name before a tutorial can start.
  UpdateUI();
  CheckAndShowTuto();
}

void MenuArbeit::CheckAndShowTuto() {
  if (Flag::Instance->GetFlag("tutoArbeit") != 0) return;
  if (arbeitHouseList.empty()) {
    MenuManager::Instance->OpenObject("tipArbeitNoHouse");
  } else {
    TutorialManager::Instance()->CheckAndStartTutorial("tutoArbeit");
  }
}

void MenuArbeit::UpdateUI() {
  fanBonusText->SetText(FanBonusLine());
  noExistObj->SetActive(arbeitHouseList.empty());
  itemList.UpdateList(slotPref, std::ssize(arbeitHouseList),
                      [this](int i, Handle<SlotArbeit> row) { row->Init(arbeitHouseList[i]); });
  if (!arbeitHouseList.empty()) {
    MenuManager::Instance->RegisterNamedUI("uArbeitSlot", itemList.elementRect, itemList.transList.front());
  }
  UpdateButton();
}

void MenuArbeit::UpdateButton() {
  // Indexed by NextStep: kStart (1) picks tab 1, kCollect (2) picks tab 0, and kNothing picks
  // neither.
  constexpr int kButtonOfStep[] = {-1, 1, 0};
  getOrStartObj->Select(kButtonOfStep[CheckArbeitGetOrStart()]);
}

MenuArbeit::NextStep MenuArbeit::CheckArbeitGetOrStart() const {
  NextStep step = kNothing;
  for (const Ref<HouseVal>& house : arbeitHouseList) {
    // Collecting wins over starting: with an idle staffed house first and a finished one second,
    // step becomes kStart, then kCollect is returned.
    if (house->arbeitPlayer.CheckArbeitComplete()) return kCollect;
    if (!house->arbeitPlayer.isArbeit && WorkerCount(*house) > 0) step = kStart;
  }
  return step;
}

void MenuArbeit::RunOnAll(bool (HouseVal::*step)()) {
  if (arbeitHouseList.empty()) return;
  Audio::PlayOneShot("impact");
  for (const Ref<HouseVal>& house : arbeitHouseList) RunJobStep(house, step);
  UpdateUI();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
