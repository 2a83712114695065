/*
 * Fills the title screen of a match from the shared PlayState: the localised kind of game, with a
 * suffix for the final, and the logos of both clubs.
 */
#include "screens/broadcast/MenuMatchOpenning.h"

#include "club/match/PlayState.h"
#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/broadcast/ScoreboardMenu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuMatchOpenning::Describe(TypeBuilder<MenuMatchOpenning>& type) {
  type.Base<MenuWithAnimator>();
  type.Fields<&MenuMatchOpenning::gameTypeText, &MenuMatchOpenning::homeMark, &MenuMatchOpenning::awayMark>();
}

void MenuMatchOpenning::Opening() {
  MenuWithAnimator::Opening();
  const PlayState& play = *PlayState::Instance;
  // The leading space belongs to the suffix, so that a match other than the final gets no trailing
  // blank.
  const std::string round = play.gameType == GameType::Final ? " " + Localization::Get("final") : "";
  gameTypeText->SetText(GameTypeName(play.gameType) + round);
  ShowClubLogo(homeMark, play.homeTeam->id);
  ShowClubLogo(awayMark, play.awayTeam->id);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
