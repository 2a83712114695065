/*
 * Adds the two clubs' logos to the line-up's tab bar. The base bar is refreshed first, then both
 * logos are read from PlayState, whose two teams must be set by then.
 */
#include "screens/matchday/MenuMatchReadyTop.h"

#include "club/match/PlayState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuMatchReadyTop::Describe(TypeBuilder<MenuMatchReadyTop>& type) {
  type.Base<MenuTeamPosTop>();
  type.Fields<&MenuMatchReadyTop::homeTeamLogo, &MenuMatchReadyTop::awayTeamLogo>();
}

void MenuMatchReadyTop::UpdateUI() {
  MenuTeamPosTop::UpdateUI();
  ShowClubLogo(homeTeamLogo, PlayState::Instance->homeTeam->id);
  ShowClubLogo(awayTeamLogo, PlayState::Instance->awayTeam->id);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
