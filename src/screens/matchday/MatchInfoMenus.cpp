/*
 * Fills the information screens shown before a match, one class for each kind of match. The
 * single-match screens share a pattern: Opening runs the base Opening, obtains a Fixture, and
 * passes its reward text to ShowFixture, which fills the slots, bars and labels. The fixture
 * member has to be set before ShowFixture is called, since that reads everything but the reward
 * from it. The friendly screen differs: it lists the stored offers as cards and holds no fixture
 * of its own.
 */
#include "screens/matchday/MatchInfoMenus.h"

#include "club/career/UserData.h"
#include "club/season/GameDays.h"
#include "club/tables/Const.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/layout/Layout.h"
#include "screens/comparison/UITeamDiff.h"
#include "screens/matchday/UIMatchTeamSlot.h"
#include "ui/toast/Toast.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

template <class Kind>
void FixtureMenu<Kind>::Describe(TypeBuilder<FixtureMenu>& type) {
  using T = FixtureMenu;
  // The template keyword is needed because the builder's type depends on Kind; without it the
  // compiler would read the angle bracket as a less-than sign.
  type.template Base<Kind>();
  type.template OptionalFields<&T::rewardText, &T::expertRatingText, &T::homeTeamSlot, &T::awayTeamSlot,
                               &T::powBarTrans, &T::ctrBarTrans, &T::agiBarTrans>();
  type.template Methods<&T::OnButtonReady, &T::OnButtonShowDetail>();
}

template <class Kind>
void FixtureMenu<Kind>::ShowFixture(const std::string& reward, Label& rewardLabel, Label& forecastLabel) {
  if (homeTeamSlot) homeTeamSlot->Init(fixture.HomeTeam()->id);
  if (awayTeamSlot) awayTeamSlot->Init(fixture.AwayTeam()->id);
  // The slots and bars are optional fields, hence the checks. The power bar stands for all three,
  // so a layout has to supply the three together or none.
  if (powBarTrans) fixture.ShowShares(powBarTrans, ctrBarTrans, agiBarTrans);
  rewardLabel.SetText(reward);
  forecastLabel.SetText(fixture.Forecast());
}

// The member bodies are in this source file, so other files can link only against the kinds
// instantiated here. A screen built on another kind needs its own line.
template class FixtureMenu<ImmediateMenu>;
template class FixtureMenu<AnimatedMenu>;

void MenuMatchRegularInfo::Describe(TypeBuilder<MenuMatchRegularInfo>& type) {
  using T = MenuMatchRegularInfo;
  type.Base<MenuOf>();
  type.Fields<&T::teamDiff, &T::regularReward, &T::regularRewardText>();
}

void MenuMatchRegularInfo::Opening() {
  FixtureMenu::Opening();
  fixture = Fixture::OfSeason(GameType::Regular);
  // Has to come before the forecast, bars and comparison below, which read the rival's team.
  fixture.rivalTeam->AutoPosition();
  ShowFixture(fixture.CoinRewardText());
  // The clubs are passed home first, so the index of the user's club is 0 at home and 1 away.
  teamDiff->InitWithAvg(*fixture.HomeTeam(), *fixture.AwayTeam(), fixture.myteamIsHome ? 0 : 1, 0);
  // Only the visibility depends on the game day; the amount below is written in either case.
  regularReward->SetActive(PaysGemsOnDay(*UserData::Instance->league, UserData::Instance->league->currentGameNum));
  regularRewardText->SetText(Format("x{0}", Const::regularMatchGemReward));
}

void MenuMatchRegularInfo::OnBackEvent() { FsmEntity::SendEvent("EXIT"); }

void MenuMatchSuddenInfo::Describe(TypeBuilder<MenuMatchSuddenInfo>& type) {
  type.Base<MenuOf>();
  type.Field<&MenuMatchSuddenInfo::teamSlot>();
}

void MenuMatchSuddenInfo::Opening() {
  FixtureMenu::Opening();
  fixture = Fixture::DrawSudden();
  teamSlot->Init(fixture.gameCond.teamID);
  ShowFixture(fixture.CoinRewardText());
}

void MenuMatchPlayoffSemiFinal::Describe(TypeBuilder<MenuMatchPlayoffSemiFinal>& type) {
  using T = MenuMatchPlayoffSemiFinal;
  type.Base<MenuOf>();
  // Four slots, to match the four clubs that Opening passes to ShowClubs.
  type.Field<&T::slots>().Size(4);
  type.Fields<&T::tReward, &T::tExpertRate, &T::statTableRect>();
}

void MenuMatchPlayoffSemiFinal::Opening() {
  constexpr float kPairX = 480;
  FixtureMenu::Opening();
  league = UserData::Instance->league;
  const std::vector<std::string>& seeds = league->playoffSemiFinalTeamID;
  myTeamIndex = Fixture::MyTeamIndex(seeds);
  oppIndex = Fixture::OpponentIndex(myTeamIndex, std::ssize(seeds));
  fixture = Fixture::OfSeason(GameType::SemiFinal);
  // Puts opponents side by side: the best seed meets the worst, so 0 stands next to 3 and 1 next
  // to 2. The list must hold four seeds, as at() throws on a missing one.
  ShowClubs(slots, {seeds.at(0), seeds.at(3), seeds.at(1), seeds.at(2)});
  ShowFixture(Format("{0} : {1}", Localization::Get("winReward"), fixture.FullRewardText()), *tReward, *tExpertRate);
  const bool isFirstPair = league->GetSemiFinalBlock(UserData::Instance->MyTeam()->id) == 0;
  // The table moves to the side of the user's pair: x is -480 for block 0 and 480 otherwise, while
  // y keeps its laid-out value.
  statTableRect->SetAnchoredPosition({isFirstPair ? -kPairX : kPairX, statTableRect->AnchoredPosition().y});
}

void MenuMatchPlayoffFinal::Opening() {
  FixtureMenu::Opening();
  league = UserData::Instance->league;
  myTeamIndex = Fixture::MyTeamIndex(league->playoffFinalTeamID);
  fixture = Fixture::OfSeason(GameType::Final);
  ShowFixture(Format("{0} {1}", Localization::Get("winReward"), fixture.FullRewardText()));
  Audio::PlayOneShot("clap");
}

void MenuMatchFriendInfo::Describe(TypeBuilder<MenuMatchFriendInfo>& type) {
  type.Base<MenuImmediatly>();
  type.Fields<&MenuMatchFriendInfo::teamPrefab, &MenuMatchFriendInfo::teamList>();
  type.Methods<&MenuMatchFriendInfo::OnButtonExit>();
}

void MenuMatchFriendInfo::Opening() {
  MenuImmediatly::Opening();
  const std::vector<GameWithTeamCond>& offers = UserData::Instance->friendlyGameCond;
  teamList.UpdateList(teamPrefab, std::ssize(offers),
                      [&](int i, Handle<UIMatchTeamSlot> card) { card->Init(offers[i]); });
}

void MenuMatchFriendInfo::OnButtonExit() {
  // In this tutorial state the user gets a toast instead of leaving, and no event is sent, so the
  // flow stays on this screen.
  if (TutorialManager::Instance()->IsInTutorialState("tutoMatchReady")) return ToastRefusal("tuFriendMatchList-01");
  FsmEntity::SendEvent("EXIT");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
