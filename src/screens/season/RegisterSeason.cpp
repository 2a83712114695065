/*
 * Makes the season screens' menus and widgets known to the engine's reflection, in one function
 * that names each type once.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/season/MenuSeasonInfo.h"
#include "screens/season/MenuSeasonReport.h"
#include "screens/season/PlayoffOutcomeMenus.h"
#include "screens/season/SeasonWidgets.h"
#include "screens/season/UIRegularMatchList.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Types are listed by hand in alphabetical order. A new season component needs its own line here
// as well as a `Describe`.
void RegisterSeason() {
  Register<MenuFailedToPlayoff>();
  Register<MenuFailedToPlayoffFinal>();
  Register<MenuFailedToPlayoffSemiFinal>();
  Register<MenuSeasonInfo>();
  Register<MenuSeasonReport>();
  Register<MenuSuccessToPlayoff>();
  Register<MenuSuccessToPlayoffFinal>();
  Register<MenuSuccessToPlayoffSemiFinal>();
  Register<UIFriendlyMatchBadge>();
  Register<UINextMatchDay>();
  Register<UIOldSeasonTeamRankSlot>();
  Register<UIRegularMatchList>();
  Register<UIRegularMatchSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
