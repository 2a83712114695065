/*
 * Shows one house's job, lets the player staff it, and starts, stops or collects it. The house
 * comes from MenuArbeit::currentSelectHouse, which must be set before the page is enabled, since
 * the helpers Workplace and Job dereference it. Choosing a player in the picker or removing one
 * from a slot changes the job's worker list; the job's OnPlayerChange event refills the slots and
 * closes the picker. Clock ticks redraw the running job, and the buttons go through Run, which
 * redraws the whole page.
 */
#include "screens/jobs/MenuArbeitDetail.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/club/ClubScreens.h"
#include "screens/jobs/MenuArbeit.h"
#include "town/field/JobPay.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

enum ButtonState { kNoButton = -1, kStartButton, kStopButton, kCollectButton };

// Both the number of slots on the page and the limit checked when a player is picked.
constexpr int kMostWorkers = 3;

HouseVal& Workplace() { return *MenuArbeit::currentSelectHouse; }

ArbeitPlayer& Job() { return Workplace().arbeitPlayer; }

// "Pay 2,000(+12) X 3"
std::string PayLine(const HouseVal& house) {
  std::string wage = PayText(house.Const()->arbeitOption.salary);
  if (const int64_t bonus = UserData::Instance->GetFanBonus(); bonus > 0) {
    wage = Format("{0}<color=yellow>(+{1})</color>", wage, bonus);
  }
  const int workers = WorkerCount(house);
  // With 0 workers the shorter pattern leaves {2} unused, so the line ends after the wage.
  return Format(workers == 0 ? "{0} {1}" : "{0} {1} X {2}", Localization::Get("pay"), wage, workers);
}

}  // namespace

void UIArbeitPlayerSlot::Describe(TypeBuilder<UIArbeitPlayerSlot>& type) {
  using T = UIArbeitPlayerSlot;
  type.Base<Component>();
  type.Fields<&T::slotNumber, &T::detail, &T::slot, &T::activePlayer, &T::removeBtn, &T::playerListObj>();
  type.Methods<&T::OnButtonAddArbeit, &T::OnButtonRemoveArbeit, &T::OnButtonDownRetire>();
}

void UIArbeitPlayerSlot::Init(Ref<Player> player, bool isActive) {
  _player = std::move(player);
  activePlayer->Select(isActive);
  if (!isActive) return;
  slot->Init(_player, false);
  removeBtn->SetActive(!Job().isArbeit);
}

void UIArbeitPlayerSlot::OnButtonAddArbeit() {
  if (!Job().isArbeit) playerListObj->SetActive(true);
}

void UIArbeitPlayerSlot::OnButtonRemoveArbeit() {
  // The player's house id and the job's worker list record the same assignment, so both must
  // change together.
  _player->arbeitHouseID = 0;
  Job().RemovePlayer(_player);
  MarkCareerModified();
}

void UIArbeitPlayerSlot::OnButtonDownRetire() {
  _player->stats->peakTick /= 2;
  _player->stats->retireTick /= 2;
}

void UIArbeitListSelect::Describe(TypeBuilder<UIArbeitListSelect>& type) {
  type.Base<Component>();
  type.Field<&UIArbeitListSelect::slot>();
  type.Methods<&UIArbeitListSelect::OnButtonSelect>();
}

void UIArbeitListSelect::Init(Ref<Player> player, Handle<UIArbeitPlayerPicker> menu) {
  _player = std::move(player);
  parentMenu = menu;
  slot->Init(_player, false);
}

void UIArbeitListSelect::OnButtonSelect() {
  // Closes the picker even when the house is full; with 2 workers a third is added, with 3 nothing
  // changes.
  parentMenu->OnButtonBack();
  if (WorkerCount(Workplace()) >= kMostWorkers) return;
  _player->arbeitHouseID = Workplace().uid;
  Job().AddPlayer(_player);
  MarkCareerModified();
}

void UIArbeitPlayerPicker::Describe(TypeBuilder<UIArbeitPlayerPicker>& type) {
  using T = UIArbeitPlayerPicker;
  type.Base<Component>();
  type.Fields<&T::slotPrafab, &T::playerList, &T::noExistObj>();
  type.Methods<&T::OnButtonBack, &T::OnScrollUpdate>();
}

void UIArbeitPlayerPicker::OnEnabled() {
  // Candidates are gathered anew each time the picker is shown, as players may have gained or lost
  // a job since.
  UpdateUI();
  Job().OnPlayerChange.AddListener(this, &UIArbeitPlayerPicker::OnButtonBack);
}

void UIArbeitPlayerPicker::OnDisabled() { Job().OnPlayerChange.RemoveListenersOf(this); }

void UIArbeitPlayerPicker::UpdateUI() {
  const PlayerList candidates = SharedControlSB::MakeNoArbeitEnterList();
  noExistObj->Select(!candidates.empty());
  // The callback borrows the local candidates, so it is valid only during this call.
  playerList.UpdateList(slotPrafab, std::ssize(candidates),
                        [&](int i, Handle<UIArbeitListSelect> row) { row->Init(candidates[i], this); });
}

void UIArbeitPlayerPicker::OnButtonBack() { GetNode()->SetActive(false); }

void MenuArbeitDetail::Describe(TypeBuilder<MenuArbeitDetail>& type) {
  using T = MenuArbeitDetail;
  type.Base<MenuImmediatly>();
  type.Fields<&T::imgHouse, &T::title, &T::gradeText, &T::salery, &T::currentStatus, &T::gauge, &T::termText,
              &T::buttonStatus, &T::totalPay, &T::playerPicker, &T::fanBonusText>();
  type.Field<&T::slot>().Size(kMostWorkers);
  type.Methods<&T::OnButtonStart, &T::OnButtonCancel, &T::OnButtonGet>();
}

void MenuArbeitDetail::OnEnabled() {
  playerPicker->SetActive(false);
  if (!MenuArbeit::currentSelectHouse) return;
  UserData::Instance->timeTick.AddListener(this, &MenuArbeitDetail::UpdateUIActive);
  Job().OnPlayerChange.AddListener(this, &MenuArbeitDetail::UpdateSlot);
}

void MenuArbeitDetail::OnDisabled() {
  if (!MenuArbeit::currentSelectHouse) return;
  UserData::Instance->timeTick.RemoveListener(this, &MenuArbeitDetail::UpdateUIActive);
  // The selection must still be the house that OnEnabled subscribed to, or the old job would keep
  // this listener.
  Job().OnPlayerChange.RemoveListenersOf(this);
}

void MenuArbeitDetail::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuArbeitDetail::OnBackEvent() {
  // Back closes an open picker first, and only the next press leaves the page.
  if (playerPicker->IsActiveSelf()) return playerPicker->SetActive(false);
  FsmEntity::SendEvent("BACK");
}

void MenuArbeitDetail::UpdateUI() {
  if (!MenuArbeit::currentSelectHouse) return;
  const House& row = *Workplace().Const();
  ShowHouse(Workplace());
  fanBonusText->SetText(FanBonusLine());
  // A grade counts from 0 and is shown from 1, so grade 2 reads LV 3; a house at grade 0 with no
  // upgrade hides its level.
  gradeText->GetNode()->Parent()->SetActive(row.grade > 0 || !row.upgradedHouse.empty());
  gradeText->SetText(Format("LV {0}", row.grade + 1));
  currentStatus->Select(Job().isArbeit);
  UpdateUIActive(TimeTick::Tick());
  UpdateSlot();
}

void MenuArbeitDetail::UpdateUIActive(int) {
  if (!Job().isArbeit) return;
  ShowProgress(Job());
  if (!Job().CheckArbeitComplete()) return buttonStatus->Select(kStopButton);
  buttonStatus->Select(kCollectButton);
  // Replaces the time that ShowProgress has just written, so it must come after it.
  termText->SetText(Localization::Get("complete"));
  totalPay->SetText(PayText(JobPay(Workplace(), WorkerCount(Workplace()))));
}

void MenuArbeitDetail::UpdateSlot() {
  const auto& workers = Job().playerList();
  for (size_t i = 0; i < slot.size(); ++i) {
    const bool isTaken = i < workers.size();
    // With 2 workers and 3 slots, slots 0 and 1 get a player and slot 2 gets null and shows as
    // free.
    slot[i]->Init(isTaken ? workers[i].As<Player>() : nullptr, isTaken);
  }
  // UpdateUIActive sets the button of a running job; this covers the idle one, which needs a
  // worker to start.
  if (!Job().isArbeit) buttonStatus->Select(workers.empty() ? kNoButton : kStartButton);
  salery->SetText(PayLine(Workplace()));
}

void MenuArbeitDetail::Run(bool (HouseVal::*step)()) {
  RunJobStep(MenuArbeit::currentSelectHouse, step);
  UpdateUI();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
