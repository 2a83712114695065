/*
 * Fills the scoreboard of a match from PlayState, and supplies two helpers, one for the name of a
 * game type and one for a row of lamps. Opening writes the clubs once and then calls
 * OnChangeScore, which can be called again alone when the runs change.
 */
#include "screens/broadcast/ScoreboardMenu.h"

#include "club/match/PlayState.h"
#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

std::string GameTypeName(GameType type) {
  if (type == GameType::Friendly) return Localization::Get("friendlyGame");
  if (type == GameType::Sudden) return Localization::Get("suddenlyGame");
  return IsPlayoff(type) ? Localization::Get("playoffGame") : Localization::Get("regularGame");
}

void LightLamps(const std::vector<Handle<Node>>& lamps, int count) {
  // The count falls by one for each lamp: with a count of 2 and three lamps the tests see 2, 1 and
  // 0, so the third goes dark. A count above the number of lamps lights them all.
  for (const Handle<Node> lamp : lamps) lamp->SetActive(count-- > 0);
}

void ScoreboardMenu::Describe(TypeBuilder<ScoreboardMenu>& type) {
  using T = ScoreboardMenu;
  type.Base<TweenedMenu>();
  type.Fields<&T::homeName, &T::homeMark, &T::awayName, &T::awayMark>();
  type.OptionalFields<&T::homeScore, &T::awayScore, &T::homeFullName, &T::awayFullName>();
}

void ScoreboardMenu::Opening() {
  TweenedMenu::Opening();
  ShowClub(PlayState::Instance->homeTeam->id, homeMark, homeName, homeFullName);
  ShowClub(PlayState::Instance->awayTeam->id, awayMark, awayName, awayFullName);
  OnChangeScore();
}

void ScoreboardMenu::OnChangeScore() {
  WriteIfPresent(homeScore, std::to_string(PlayState::Instance->TotalScoreHomeTeam()));
  WriteIfPresent(awayScore, std::to_string(PlayState::Instance->TotalScoreAwayTeam()));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
