/*
 * Registers the broadcast screens with the engine and installs the hook through which MenuManager
 * can offer to leave a match.
 */
#include "club/SharedControlSB.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "screens/broadcast/MenuMatchBroadcast.h"
#include "screens/broadcast/MenuMatchOpenning.h"
#include "screens/broadcast/ModalMenuExitGame.h"
#include "screens/broadcast/UISpeakerTicketSlot.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// True only when a game is being played in the scene "match"; the question has then been opened,
// but not yet answered.
bool AskToLeaveMatch() {
  const bool isInMatch = SharedControlSB::isPlayGame && Scenes::ActiveName() == "match";
  if (isInMatch) SharedControlSB::ModalEventExitGame();
  return isInMatch;
}

}  // namespace

void RegisterBroadcastScreens() {
  MenuManager::askToLeaveMatch = AskToLeaveMatch;
  Register<MenuMatchBroadcast>();
  Register<MenuMatchOpenning>();
  Register<ModalMenuExitGame>();
  Register<UISpeakerTicketSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
