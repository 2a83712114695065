/*
 * Fills the screens that tell how a match ended. Each Opening runs its base's, then reads the
 * match from the shared PlayState and writes it into the widgets that Describe exposes; nothing is
 * written back to PlayState. Two of the screens mark the user's side, while the other two show
 * logos and totals and play a sound.
 */
#include "screens/results/MatchScoreMenus.h"

#include "club/match/PlayState.h"
#include "core/audio/Audio.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/cutscene/TimelineComp.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuMatchResultTop::Describe(TypeBuilder<MenuMatchResultTop>& type) {
  type.Base<MenuOf>();
  type.Fields<&MenuMatchResultTop::homeIsMy, &MenuMatchResultTop::awayIsMy>();
}

void MenuMatchResultTop::Opening() {
  ScoreboardMenu::Opening();
  // Exactly one of the two marks is on, since both follow the same flag.
  homeIsMy->SetActive(PlayState::Instance->myTeamIsHome);
  awayIsMy->SetActive(!PlayState::Instance->myTeamIsHome);
}

void MenuMatchResultNotEnoughPlayer::Describe(TypeBuilder<MenuMatchResultNotEnoughPlayer>& type) {
  type.Base<MenuOf>();
  type.Field<&MenuMatchResultNotEnoughPlayer::stateTab>();
}

void MenuMatchResultNotEnoughPlayer::Opening() {
  ScoreboardMenu::Opening();
  stateTab.Select(PlayState::Instance->myTeamIsHome ? 0 : 1);
}

void MenuMatchAutoPlayReport::Describe(TypeBuilder<MenuMatchAutoPlayReport>& type) {
  using T = MenuMatchAutoPlayReport;
  type.Base<MenuWithTween>();
  type.Fields<&T::homeTeamScoreText, &T::awayTeamScoreText, &T::resultText, &T::homeMark, &T::awayMark>();
}

void MenuMatchAutoPlayReport::Opening() {
  MenuWithTween::Opening();
  const PlayState& play = *PlayState::Instance;
  ShowClubLogo(homeMark, play.homeTeam->id);
  ShowClubLogo(awayMark, play.awayTeam->id);
  homeTeamScoreText->SetText(std::to_string(play.TotalScoreHomeTeam()));
  awayTeamScoreText->SetText(std::to_string(play.TotalScoreAwayTeam()));
  // A lead of 0 goes with the negative ones, so a draw gives the lose sound and text.
  const bool hasWon = play.CheckRelativeScore() > 0;
  Audio::PlayOneShot(hasWon ? "win" : "lose");
  // Built whatever the outcome, so winReward must be set even for a lost match.
  const std::string reward = play.currentGameCond.cond.winReward->ToString(0, false, true);
  resultText->SetText(hasWon ? Format("{0} : {1}", Localization::Get("winReward"), reward) : Localization::Get("lose"));
}

void MenuMatchWin::Describe(TypeBuilder<MenuMatchWin>& type) {
  type.Base<MenuWithAnimator>();
  type.Fields<&MenuMatchWin::animTimeline, &MenuMatchWin::teamLogo, &MenuMatchWin::scoreText>();
}

void MenuMatchWin::Opening() {
  Audio::PlayOneShot("win");
  MenuWithAnimator::Opening();
  const PlayState& play = *PlayState::Instance;
  animTimeline->InitWithRandomPlayers();
  // The logo is the user's club, but the score below keeps home first, so an away win by 3 to 2
  // reads 2 - 3.
  ShowClubLogo(teamLogo, play.MyTeam()->id);
  scoreText->SetText(Format("{0} - {1}", play.TotalScoreHomeTeam(), play.TotalScoreAwayTeam()));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
