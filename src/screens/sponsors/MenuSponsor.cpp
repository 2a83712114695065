/*
 * Fills the sponsor page's header and its two lists from the career in UserData. A tab press
 * stores its number in the shared stateNum and sends a state machine event; BranchSponsorState
 * turns that number into the event for one list or the other. The pages redraw when a static event
 * is raised, so code that changes contracts or offers has to raise the matching one.
 */
#include "screens/sponsors/MenuSponsor.h"

#include "club/career/UserData.h"
#include "club/tables/Stage.h"
#include "core/fsm/FsmEntity.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuSponsor::Describe(TypeBuilder<MenuSponsor>& type) { type.Methods<&MenuSponsor::BranchSponsorState>(); }

void MenuSponsor::BranchSponsorState() { FsmEntity::SendEvent(stateNum == 0 ? "SPONSOR_LIST" : "OFFER_LIST"); }

void MenuSponsorTop::Describe(TypeBuilder<MenuSponsorTop>& type) {
  using T = MenuSponsorTop;
  type.Base<MenuImmediatly>();
  type.Fields<&T::stateTab, &T::offerAnchor, &T::offerText, &T::sponsorCountText>();
  type.Methods<&T::OnButtonTab>();
}

void MenuSponsorTop::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
  // Both events lead to the same redraw, since signing an offer changes the offer count and the
  // contract count together.
  MenuSponsor::OnSponsorOfferStateChange.AddListener(this, &MenuSponsorTop::UpdateUI);
  MenuSponsor::OnSponsorListStateChange.AddListener(this, &MenuSponsorTop::UpdateUI);
}

void MenuSponsorTop::OnDisabled() {
  // The events are static and outlive the page, so listeners left here would still be called once
  // it is disabled.
  MenuSponsor::OnSponsorOfferStateChange.RemoveListenersOf(this);
  MenuSponsor::OnSponsorListStateChange.RemoveListenersOf(this);
}

void MenuSponsorTop::UpdateUI() {
  const UserData& career = *UserData::Instance;
  stateTab.Select(MenuSponsor::stateNum);
  offerAnchor->SetActive(!career.sponsorOfferList.empty());
  offerText->SetText(std::to_string(career.sponsorOfferList.size()));
  // Two contracts under a limit of three read "2/3".
  sponsorCountText->SetText(
      Format("{0}/{1}", std::ssize(career.sponsor), career.league->CurrentStage()->sponsorLimits));
}

void MenuSponsorTop::OnButtonTab(int num) {
  // Stored before the event is sent, because BranchSponsorState reads it to pick the list.
  MenuSponsor::stateNum = num;
  UpdateUI();
  FsmEntity::SendEvent("SELECT_TAB");
}

void SponsorListMenu::Describe(TypeBuilder<SponsorListMenu>& type) {
  type.Base<ImmediateMenu>();
  type.Fields<&SponsorListMenu::slotPrefab, &SponsorListMenu::sponsorList>();
  type.Methods<&SponsorListMenu::OnScrollUpdate>();
}

void SponsorListMenu::Opening() {
  ImmediateMenu::Opening();
  UpdateUI();
  Changed().AddListener(this, &SponsorListMenu::UpdateUI);
}

void MenuSponsorList::UpdateUI() {
  const auto& contracts = UserData::Instance->sponsor;
  sponsorList.UpdateList(slotPrefab.As<UISponsorListSlot>(), std::ssize(contracts),
                         [&](int i, Handle<UISponsorListSlot> slot) { slot->Init(contracts[i]); });
}

void MenuSponsorOffer::UpdateUI() {
  const std::vector<std::string>& offers = UserData::Instance->sponsorOfferList;
  // Offers are bare sponsor ids, so the slot looks up the row itself and shows grade 0, the first
  // entry of its demands.
  sponsorList.UpdateList(slotPrefab.As<UISponsorOffserSlot>(), std::ssize(offers),
                         [&](int i, Handle<UISponsorOffserSlot> slot) { slot->Init(offers[i], 0); });
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
