/*
 * Registers the at-bat screens and ties two stadium cues to them, so that the sender of a cue
 * needs to know neither menu.
 */
#include "engine/reflect/TypeBuilder.h"
#include "match/broadcast/StadiumCues.h"
#include "screens/atbat/AtBatOverlays.h"
#include "screens/atbat/AtBatPanels.h"
#include "screens/atbat/StadiumScoreboard.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterAtBatScreens() {
  Register<MenuInGameState>();
  Register<MenuInGameScore>();
  Register<MenuInGamePlayerInfo>();
  Register<MenuHitterReady>();
  Register<MenuPitcherReady>();
  Register<MenuHitter>();
  Register<MenuPitcher>();
  Register<MenuUIStrikeZone>();
  Register<MenuStrikeZone>();
  Register<MenuGameMessage>();
  Register<StadiumScoreboard>();
  // Both listeners are static, so no menu has to exist yet: ShowPointer then does nothing, while
  // Announce opens the banner itself.
  StadiumCues::OnBallPointer.AddListener(&MenuStrikeZone::ShowPointer);
  StadiumCues::OnBanner.AddListener(&MenuGameMessage::Announce);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
