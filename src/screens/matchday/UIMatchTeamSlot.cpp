/*
 * Fills a club's card with its name, logo, rank, record against the user's club, forecast and, for
 * a friendly, the stakes. Init stores the offer and looks up the club, then UpdateUI draws
 * whatever widgets the card has. A card made from a bare club id goes the same way with empty
 * conditions, which is how HasOffer tells the two apart. Selecting the card sets up the friendly
 * and sends "READY".
 */
#include "screens/matchday/UIMatchTeamSlot.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/season/MatchOffer.h"
#include "club/tables/Team.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "core/utility/NumberExtensions.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/comparison/MenuTeamDiff.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIMatchTeamSlot::Describe(TypeBuilder<UIMatchTeamSlot>& type) {
  using T = UIMatchTeamSlot;
  type.Base<Component>();
  type.OptionalFields<&T::teamShortNameText, &T::teamFullNameText, &T::rankText, &T::relativeStatText,
                      &T::expertRatingText, &T::winRewardText, &T::losePanaltyText, &T::teamLogo, &T::bgImg,
                      &T::myMark>();
  type.Methods<&T::OnButtonSelect, &T::OnButtonShowDiff>();
}

int UIMatchTeamSlot::GetFriendlyRank(const std::string& id) {
  const std::vector<GameWithTeamCond>& offers = UserData::Instance->friendlyGameCond;
  // The place in the list is the rank: for offers A, B and C, the id of C is found at index 2 and
  // gives 3. If an id were listed twice, the first would count.
  const auto found = std::ranges::find(offers, id, &GameWithTeamCond::teamID);
  return found == offers.end() ? 0 : static_cast<int>(found - offers.begin()) + 1;
}

void UIMatchTeamSlot::Init(const GameWithTeamCond& offer) {
  gameCond = offer;
  team = Team::dict.at(offer.teamID);
  teamVal = UserData::Instance->GetTeam(offer.teamID);
  // HasOffer reads gameCond, so the offer must be stored before this line. A plain card keeps 0
  // even if its club is among today's offers.
  friendlyType = HasOffer() ? GetFriendlyRank(offer.teamID) : 0;
  UpdateUI();
}

void UIMatchTeamSlot::UpdateUI() {
  ShowClub(team->id, teamLogo, teamShortNameText, teamFullNameText);
  ShowIfPresent(myMark, IsMyClub(team->id));
  if (bgImg) bgImg->SetColor(team->mainColor);
  ShowStanding();
  // Skipped without the label, as the forecast also rearranges the club's team.
  if (expertRatingText) ShowForecast();
  if (HasOffer()) ShowStakes();
}

void UIMatchTeamSlot::ShowStanding() const {
  const int rank = SharedControlSB::GetTeamRank(team->id);
  // A rank of 0 or less leaves the label blank.
  WriteIfPresent(rankText, rank > 0 ? IntExtension::ToOrdinal(rank) : "");
  if (!relativeStatText) return;
  const WinLoseRecord& record = UserData::Instance->MyTeam()->GetRelativeRecord(team->id);
  // With 5 wins and 3 losses this reads "stat. win : 5 / lose : 3", the words being localized.
  relativeStatText->SetText(Format("{0}. {1} : {2} / {3} : {4}", Localization::Get("stat"), Localization::Get("win"),
                                   record.win, Localization::Get("lose"), record.lose));
}

void UIMatchTeamSlot::ShowForecast() const {
  // The other club is put into its automatic positions before the forecast is asked for. The
  // user's own line-up is left as he set it.
  if (!IsMyClub(team->id)) teamVal->AutoPosition();
  expertRatingText->SetText(
      SharedControlSB::GetTeamMatchExpertRation(UserData::Instance->MyTeam()->id, team->id, friendlyType));
}

// Both stakes are dereferenced, even when their labels are absent, so an offer has to bring a
// reward and a penalty. UpdateUI calls this only for cards with an offer.
void UIMatchTeamSlot::ShowStakes() const {
  // What the match pays.
  WriteIfPresent(winRewardText,
                 Format("{0} {1}", Localization::Get("winReward"), gameCond.cond.winReward->ToString(1, false, true)));
  WriteIfPresent(losePanaltyText, Format("{0} {1}", Localization::Get("losePanalty"),
                                         gameCond.cond.losePanalty->ToString(1, false, true)));
}

void UIMatchTeamSlot::OnButtonSelect() {
  if (!SharedControlSB::IsAvailableMatchReadyStep()) return ToastRefusal("notEnoughPlayer");
  // The match is set up before the event goes out, so the flow finds it in place.
  SetUpMatch({GameType::Friendly, gameCond, false, friendlyType});
  FsmEntity::SendEvent("READY");
}

void UIMatchTeamSlot::OnButtonShowDiff() { MenuTeamDiff::Show(UserData::Instance->MyTeam(), teamVal, 0, friendlyType); }

void ShowClubs(const std::vector<Handle<UIMatchTeamSlot>>& cards, const std::vector<std::string>& ids) {
  // There must be at least as many ids as cards, or at() throws; surplus ids are ignored.
  for (size_t i = 0; i < cards.size(); ++i) cards[i]->Init(ids.at(i));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
