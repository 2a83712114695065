/*
 * Runs the advert page: the user picks a sponsor and at most one player, watches a rewarded video,
 * and the advert is then shot. The sponsor and the player are kept in MenuMedia, and the page
 * redraws through listeners that live from Opening to OnDisabled. OnButtonPost hands the video an
 * answer that holds all it needs, since the page may be gone when it comes. Shoot then applies the
 * result, saves, clears the place and shows the verdict.
 */
#include "screens/media/MenuMediaAD.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "economy/ads/RewardAds.h"
#include "engine/base/Format.h"
#include "engine/paint/SpriteRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "town/SharedControl.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

void EmptyThePlace() {
  MenuMedia::adSelectedPlayer = {};
  // The event makes an open page redraw; clearing the place alone would leave the old face on it.
  MenuMedia::OnAdSelectedChange.Raise();
}

// The sponsor that the calendar last picked may have left since, or it has not picked one yet.
void KeepToContracts() {
  const auto& contracts = UserData::Instance->sponsor;
  // A choice that is still under contract stays. Otherwise the first contract takes its place, or
  // none if there are no contracts.
  if (Holds(contracts, MenuMedia::SelectedAdSponsor())) return;
  MenuMedia::SetSelectedAdSponsor(contracts.empty() ? nullptr : contracts.front());
}

}  // namespace

void UIMediaAdSlot::Describe(TypeBuilder<UIMediaAdSlot>& type) {
  using T = UIMediaAdSlot;
  type.Base<Component>();
  type.Fields<&T::coNameText, &T::coLogo, &T::contreFee, &T::btnStateTab, &T::stateTab>();
}

void UIMediaAdSlot::Init(Ref<SponsorVal> sponsor) {
  _spVal = std::move(sponsor);
  stateTab.Select(static_cast<bool>(_spVal));
  // Without a sponsor the tab alone changes; the other widgets keep their last content.
  if (!_spVal) return;
  _sp = _spVal->Const();
  coNameText->SetText(Localization::Get(_sp->nameCode));
  coLogo->SetSprite(_sp->logoSpr);
  btnStateTab.Select(WantsAdvert(*_spVal));
  // The reward depends on how many are picked, which is why a change of players also draws this
  // slot again.
  const Cost reward = AdvertReward(*_spVal, SelectedPlayerNum());
  contreFee->SetText(Format("{0} : {1}", Localization::Get("reward"), reward.ToString(false, true)));
}

void MenuMediaAD::Describe(TypeBuilder<MenuMediaAD>& type) {
  using T = MenuMediaAD;
  type.Base<MenuOf>();
  type.Fields<&T::adSlot, &T::sCoLogo>();
  type.Methods<&T::OnButtonPost, &T::OnButtonAdNext, &T::OnButtonAdPrev, &T::OnButtonRemoveAt, &T::OnButtonOK,
               &T::OnButtonCancel>();
}

void MenuMediaAD::Opening() {
  MenuOf::Opening();
  // The sponsor and the player are settled before the first drawing, and the listeners come last,
  // once the page is complete.
  KeepToContracts();
  Preselect(MenuMedia::adSelectedPlayer, SharedControlSB::MakeADPlayerList());
  UpdateList();
  UpdateSelection();
  MenuMedia::OnAdSelectedChange.AddListener(this, &MenuMediaAD::UpdateSelection);
  MenuMedia::OnSelectedAdSponsor.AddListener(this, &MenuMediaAD::UpdateSponsor);
}

void MenuMediaAD::OnDisabled() {
  MenuMedia::OnAdSelectedChange.RemoveListenersOf(this);
  MenuMedia::OnSelectedAdSponsor.RemoveListenersOf(this);
}

void MenuMediaAD::UpdateList() {
  const PlayerList candidates = SharedControlSB::MakeADPlayerList();
  // The selection is checked against the new candidates before the rows are built, as each row
  // reads its mark from it.
  MenuMedia::CheckAdList(candidates);
  ShowCandidates(candidates);
}

void MenuMediaAD::UpdateSelection() {
  ShowCast(MenuMedia::adSelectedPlayer);
  UpdateSponsor(MenuMedia::SelectedAdSponsor());
}

void MenuMediaAD::UpdateSponsor(Ref<SponsorVal> sponsor) {
  adSlot->Init(sponsor);
  sCoLogo->sprite = sponsor ? sponsor->Const()->logoSpr : nullptr;
}

void MenuMediaAD::StepSponsor(int step) {
  const auto& contracts = UserData::Instance->sponsor;
  const int count = std::ssize(contracts);
  // With one contract there is nowhere to step, and with none the modulo below would divide by
  // zero.
  if (count < 2) return;
  // Adding count keeps a step back from going negative: with 3 contracts, index 0 and step -1 give
  // (0 - 1 + 3) % 3 = 2, the last one.
  MenuMedia::SetSelectedAdSponsor(
      contracts[(IndexIn(contracts, MenuMedia::SelectedAdSponsor()) + step + count) % count]);
}

void MenuMediaAD::OnButtonPost() {
  const Ref<SponsorVal> sponsor = MenuMedia::SelectedAdSponsor();
  if (!sponsor) return;
  // The player and the sponsor are captured as they are now, so later changes of the selection do
  // not affect this advert. The page is held by a handle that Shoot tests.
  const auto answer = [page = Handle<MenuMediaAD>(this), player = GetAdPlayer(0), sponsor](bool success) {
    // Readiness is asked again, as it may have changed while the video ran.
    if (!success || !WantsAdvert(*sponsor)) return ToastRefusal("notYetAvailable");
    Shoot(page, player, sponsor);
  };
  RewardAds::IsReady() ? RewardAds::ViewRewardAd(answer) : answer(false);
}

void MenuMediaAD::Shoot(Handle<MenuMediaAD> page, const Ref<Player>& player, const Ref<SponsorVal>& sponsor) {
  // The cast views the player passed in, not the shared place, so it is still whole for the reward
  // after EmptyThePlace. Without a player it is one empty place and counts 0.
  const Cast cast(&player, 1);
  const MediaResult result = ShootAdvert(cast, sponsor);
  // Saved at once, before anything is shown, so that closing the game during the verdict does not
  // lose the result.
  SharedControl::Instance->SaveTycoonGame();
  Celebrate(cast);
  EmptyThePlace();
  const Cost reward = AdvertReward(*sponsor, CountPlayers(cast));
  const bool isShown = page && page->IsOpen();
  // Leaving the verdict also leaves the page, but only if it was open; otherwise the callback is
  // empty and no "EXIT" is sent.
  ShowVerdict(Localization::Get("adActTitle"),
              FansLine(result.fansWon) + Format("\n <sprite=\"points\" name=bucks> + {0:n0}", reward._cost),
              result.grade, isShown ? Bind(&*page, &MenuMediaAD::OnButtonOK) : Action());
  if (isShown) page->UpdateList();
}

void MenuMediaAD::OnButtonRemoveAt(int slotNum) {
  if (const Ref<Player> player = GetAdPlayer(slotNum)) MenuMedia::RemoveAdPlayerSlot(player);
}

void MenuMediaAD::OnButtonCancel() {
  EmptyThePlace();
  FsmEntity::SendEvent("EXIT");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
