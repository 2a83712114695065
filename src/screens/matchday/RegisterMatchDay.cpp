/*
 * Registers the match-day menus and the club card with the type system, one call for each. A
 * further screen needs its own line here to be registered with them.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/matchday/MatchInfoMenus.h"
#include "screens/matchday/MenuMatchReadyBottom.h"
#include "screens/matchday/MenuMatchReadyTop.h"
#include "screens/matchday/MenuMatchWatchBG.h"
#include "screens/matchday/UIMatchTeamSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterMatchDay() {
  Register<MenuMatchFriendInfo>();
  Register<MenuMatchPlayoffFinal>();
  Register<MenuMatchPlayoffSemiFinal>();
  Register<MenuMatchReadyBottom>();
  Register<MenuMatchReadyTop>();
  Register<MenuMatchRegularInfo>();
  Register<MenuMatchSuddenInfo>();
  Register<MenuMatchWatchBG>();
  Register<UIMatchTeamSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
