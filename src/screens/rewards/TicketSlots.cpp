/*
 * Gives hair and interior tickets for watched adverts, and shows how many there are. A button
 * starts the advert, and its callback adds the tickets, tells the user and saves. The widgets
 * don't update each other: while enabled they listen to the ticket count or to the events of
 * TycoonStateSB. Interior adverts are also counted per room, which drives the gauge and the bonus.
 */
#include "screens/rewards/TicketSlots.h"

#include <algorithm>

#include "club/career/UserData.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Const.h"
#include "club/tables/PrefSoftBall.h"
#include "core/audio/Audio.h"
#include "core/local/Localization.h"
#include "economy/ads/RewardAds.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "screens/living/MenuLivingRoom.h"
#include "town/SharedControl.h"
#include "town/interior/Interior.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Only a count that equals a mark pays, and by the same index: with marks 5 and 10 and rewards 3
// and 8, the tenth advert pays 8 and the eleventh nothing. So it has to be called after every
// single step, or a mark could be passed over.
void PayBonusForCount(int viewCount) {
  const std::vector<int>& marks = PrefSoftBall::Instance->interiorADViewRewardCount;
  const auto mark = std::ranges::find(marks, viewCount);
  if (mark == marks.end()) return;
  const int gems = PrefSoftBall::Instance->interiorAdViewReward.at(mark - marks.begin());
  Audio::PlayOneShot("impact");
  Audio::PlayOneShot("clap");
  Wallet::Instance->AddCredit(CostType::CashPoint, gems);
  Toast(Format("{0} <sprite=\"points\" name=bucks> {1}", Localization::Get("interiorInstallReward"), gems));
}

}  // namespace

void UIHairTicketSlot::Describe(TypeBuilder<UIHairTicketSlot>& type) {
  type.Base<Component>();
  type.Field<&UIHairTicketSlot::hairTicketText>();
  type.Methods<&UIHairTicketSlot::OnButtonBuyTicket>();
}

void UIHairTicketSlot::OnEnabled() { UserData::Instance->hairTicket.AddListener(this, &UIHairTicketSlot::UpdateUI); }

void UIHairTicketSlot::OnDisabled() {
  UserData::Instance->hairTicket.RemoveListener(this, &UIHairTicketSlot::UpdateUI);
}

void UIHairTicketSlot::UpdateUI(int num) { hairTicketText->SetText(FormatNumber(num)); }

// The callback is static, so it doesn't need this slot to be there when the advert ends.
void UIHairTicketSlot::OnButtonBuyTicket() { RewardAds::ViewRewardAd(ActionBuyTicket); }

void UIHairTicketSlot::ActionBuyTicket(bool isSuccess) {
  if (!isSuccess) return ToastRefusal("noAd");
  ObservableInt& tickets = UserData::Instance->hairTicket;
  tickets.SetValue(tickets.Value() + Const::rewardAdHairticket);
  SharedControl::Instance->SaveTycoonGame();
  Toast(Format(Localization::Get("getHairTicketDesc"), Const::rewardAdHairticket));
}

void UIInteriorTicketSlot::Describe(TypeBuilder<UIInteriorTicketSlot>& type) {
  type.Base<Component>();
  type.Field<&UIInteriorTicketSlot::ticketText>();
  type.Methods<&UIInteriorTicketSlot::OnButtonBuyTicket>();
}

void UIInteriorTicketSlot::OnEnabled() {
  TycoonStateSB::Instance->OnInteriorTicketChange.AddListener(this, &UIInteriorTicketSlot::UpdateUI);
  // Draws the present count without waiting for a change.
  UpdateUI();
}

void UIInteriorTicketSlot::OnDisabled() { TycoonStateSB::Instance->OnInteriorTicketChange.RemoveListenersOf(this); }

void UIInteriorTicketSlot::UpdateUI() {
  const Ref<Interior> room = MenuLivingRoom::Room();
  ticketText->SetText(FormatNumber(room ? room->interiorTicket : 0));
}

void UIInteriorTicketSlot::OnButtonBuyTicket() {
  // The room is taken at the tap, so the tickets go there even if another one is open when the
  // advert ends.
  RewardAds::ViewRewardAd([room = MenuLivingRoom::Room()](bool watched) { ActionBuyTicket(watched, room); });
}

void UIInteriorTicketSlot::ActionBuyTicket(bool isSuccess, const Ref<Interior>& room) {
  if (!isSuccess) return ToastRefusal("noAd");
  if (!room) return;
  room->interiorTicket += Const::rewardAdInteriorTicket;
  TycoonStateSB::Instance->OnInteriorTicketChange.Raise();
  Toast(Format(Localization::Get("getInteriorTicketDesc"), Const::rewardAdInteriorTicket));
  // Counted before the event and the bonus, as the gauge and PayBonusForCount both need the new
  // number.
  ++room->rewardAdViewCount;
  TycoonStateSB::Instance->OnInteriorAdCountChange.Raise();
  PayBonusForCount(room->rewardAdViewCount);
  // Saved last, so that the tickets, the count and the bonus are all in place by then.
  SharedControl::Instance->SaveTycoonGame();
}

void UIInteriorAdReward::Describe(TypeBuilder<UIInteriorAdReward>& type) {
  using T = UIInteriorAdReward;
  type.Base<Component>();
  type.Fields<&T::rewardAdViewGauge, &T::gaugeRangeStart, &T::gaugeRangeEnd, &T::checkMark, &T::viewCountText>();
}

void UIInteriorAdReward::OnEnabled() {
  TycoonStateSB::Instance->OnInteriorAdCountChange.AddListener(this, &UIInteriorAdReward::UpdateUI);
  UpdateUI();
}

void UIInteriorAdReward::OnDisabled() { TycoonStateSB::Instance->OnInteriorAdCountChange.RemoveListenersOf(this); }

void UIInteriorAdReward::UpdateUI() {
  const Ref<Interior> room = MenuLivingRoom::Room();
  const int count = room ? room->rewardAdViewCount : 0;
  const std::vector<int>& marks = PrefSoftBall::Instance->interiorADViewRewardCount;
  // checkMark needs an entry for each mark, as at() throws past its end.
  for (size_t i = 0; i < marks.size(); ++i) checkMark.at(i)->SetActive(count >= marks[i]);
  // The cast keeps the fraction: 3 of 12 fills a quarter, where whole numbers would give 0. The
  // clamp holds the gauge at its end after the last mark.
  const float width = Lerp(gaugeRangeStart, gaugeRangeEnd, Clamp01(static_cast<float>(count) / marks.back()));
  rewardAdViewGauge->SetSizeDelta({width, rewardAdViewGauge->SizeDelta().y});
  viewCountText->SetText(count < marks.back() ? FormatNumber(count) : "");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
