/*
 * Shows what a match brought the user's club. Opening stores the lead, then lets ShowReward,
 * ShowFans and ShowStanding fill their parts from PlayState, the career and the season state.
 * After a win an advert may be offered; once it is watched, SharedControlSB handles the payment
 * and ShowDoubledReward changes the display. The amounts here are for show: these methods don't
 * touch the wallet themselves.
 */
#include "screens/results/MenuMatchResultTeam.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/match/PlayState.h"
#include "club/season/GameDays.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Const.h"
#include "core/audio/Audio.h"
#include "core/local/Localization.h"
#include "core/utility/NumberExtensions.h"
#include "economy/ads/RewardAds.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

bool IsForfeit() { return PlayState::Instance->myTeamIsNotEnoughPlayerLose; }

int64_t WinCoins() { return PlayState::Instance->currentGameCond.cond.winReward->rewardCredit01._cost; }

// The table runs from the greatest lead down, and the first entry reached is taken: 5 misses 7 but
// reaches 4, so youWon2; -4 reaches -6, so youLose2; -7 reaches none. In another order a low limit
// would take the high leads.
const char* VerdictKey(int lead) {
  constexpr std::pair<int, const char*> kLeastLead[] = {{7, "youWon1"}, {4, "youWon2"},   {1, "youWon3"},
                                                        {0, "draw"},    {-3, "youLose1"}, {-6, "youLose2"}};
  for (const auto& [least, key] : kLeastLead) {
    if (lead >= least) return key;
  }
  return "youLose3";
}

// The career's league has then already started over.
bool HasSeasonEnded() {
  constexpr const char* kLastOutcomes[] = {"SUCCESS_PLAYOFF_WIN", "FAILED_PLAYOFF", "FAILED_PLAYOFF_FINAL",
                                           "FAILED_PLAYOFF_WIN"};
  return Holds(kLastOutcomes, TycoonStateSB::matchEndBranchType);
}

}  // namespace

void MenuMatchResultTeam::Describe(TypeBuilder<MenuMatchResultTeam>& type) {
  using T = MenuMatchResultTeam;
  type.Base<MenuWithTween>();
  type.Fields<&T::winText, &T::rewardText, &T::fanBonusText, &T::regularRewardText, &T::likeText, &T::dislikeText,
              &T::sumLikeText, &T::leaguePointText, &T::rankText, &T::rewardMark, &T::loseMark, &T::regularRewardMark,
              &T::activeReward, &T::leaguePointRow, &T::rewardGet>();
  type.Methods<&T::OnButtonRewardAds>();
}

void MenuMatchResultTeam::Opening() {
  MenuWithTween::Opening();
  // Has to come before the rest, as HasWon and ShowStanding read it.
  relativeScore = PlayState::Instance->CheckRelativeScore();
  winText->SetText(Localization::Get(IsForfeit() ? "forfeiture" : VerdictKey(relativeScore)));
  ShowReward();
  ShowFans();
  ShowStanding();
  activeReward->SetActive(HasWon() && RewardAds::IsReady());
  rewardGet.Select(0);
  if (!HasWon()) Audio::PlayOneShot("lose");
}

// A forfeit is no win, whatever the score says.
bool MenuMatchResultTeam::HasWon() const { return !IsForfeit() && relativeScore > 0; }

void MenuMatchResultTeam::ShowReward() {
  rewardText->SetText(Format("+{0:n0}", WinCoins()));
  rewardMark->SetActive(HasWon());
  loseMark->SetActive(!HasWon());
  // The bonus is never more than the win's own coins: with 500 coins, a product of 620.5 gives 500
  // and one of 120.7 gives 120.
  const int bonus = TruncateToInt(Clamp<float>(UserData::Instance->Fan() * Const::fanToCoinBonusRatio, 0, WinCoins()));
  fanBonusText->SetText(HasWon() ? Format("<sprite=\"points\" name=coins>+{0}", bonus) : Localization::Get("noExist"));
}

void MenuMatchResultTeam::ShowFans() {
  const int likes = PlayState::Instance->TeamLikeCount();
  const int dislikes = PlayState::Instance->TeamDislikeCount();
  likeText->SetText(FormatNumber(likes, "n0"));
  dislikeText->SetText(FormatNumber(dislikes, "n0"));
  sumLikeText->SetText(Format("<size=150%><sprite=\"points\" name=fan></size> {0:+#;-#;0}", likes - dislikes));
}

void MenuMatchResultTeam::ShowStanding() {
  const TycoonStateSB::OldSeasonData& old = TycoonStateSB::oldSeasonData;
  const League& league = HasSeasonEnded() ? *old.league : *UserData::Instance->league;
  // Counts from 0, so it serves as an index below and is shown with 1 added.
  const int place = league.GetPlayerRank();
  const int points = HasSeasonEnded() ? old.teamLeagueScore.at(place) : UserData::Instance->MyTeam()->leaguePoint;
  const GameType type = PlayState::Instance->gameType;
  // A lead of 5 becomes 1, and one of -4 becomes -1. Outside the playoffs that is the points
  // gained; in them a win gives kPlayoffWinPoints and anything else 0.
  const int outcome = IsForfeit() ? -1 : Clamp(relativeScore, -1, 1);
  const int gained = IsPlayoff(type) ? std::max(outcome, 0) * League::kPlayoffWinPoints : outcome;

  rankText->SetText(IntExtension::ToOrdinal(place + 1));
  leaguePointRow->SetActive(!IsEventMatch(type));
  leaguePointText->SetText(
      IsEventMatch(type) ? ""
                         : Format("<size=130%>{0}</size>({1:+#;-#;0}{2})", points, gained, Localization::Get("pts")));
  regularRewardMark->SetActive(type == GameType::Regular && PaysGemsOnDay(league, league.currentGameNum - 1));
  regularRewardText->SetText(Format("x{0}", Const::regularMatchGemReward));
}

void MenuMatchResultTeam::OnButtonRewardAds() {
  // The screen may be closed while the advert runs, so the payment comes first and doesn't depend
  // on it; only the display does.
  RewardAds::ViewRewardAd([screen = Handle(this)](bool wasWatched) {
    if (!wasWatched) return;
    SharedControlSB::MatchEndRewardAds();
    if (screen) screen->ShowDoubledReward();
  });
}

void MenuMatchResultTeam::ShowDoubledReward() {
  rewardText->SetText(Format("+{0:n0}", 2 * WinCoins()));
  rewardGet.Select(1);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
