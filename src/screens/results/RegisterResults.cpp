/*
 * Registers the menus of a match's result, and the slots that show its players, for reflection.
 * One call covers the types declared in the five headers of this folder that are included here.
 * The list is kept in order of name.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/results/MatchScoreMenus.h"
#include "screens/results/MenuMatchResultTeam.h"
#include "screens/results/ModalMenuFan.h"
#include "screens/results/PlayerResultSlots.h"
#include "screens/results/StarterResultMenus.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterResults() {
  Register<MenuMatchAutoPlayReport>();
  Register<MenuMatchResultNotEnoughPlayer>();
  Register<MenuMatchResultRating>();
  Register<MenuMatchResultStatUp>();
  Register<MenuMatchResultTeam>();
  Register<MenuMatchResultTop>();
  Register<MenuMatchWin>();
  Register<ModalMenuFan>();
  Register<UIMatchPlayerRatingSlot>();
  Register<UIMatchPlayerStatUpSlot>();
  Register<UINotEnoughPlayerSlot>();
  Register<UIPlayerResultSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
