/*
 * Opens the question about giving up a match; nothing in PlayState changes here until the player
 * says yes.
 */
#include "club/SharedControlSB.h"
#include "club/match/PlayState.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Strings.h"
#include "ui/modal/MenuModal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void SharedControlSB::ModalEventExitGame() {
  const auto giveUp = [] {
    // The flag is set before the event goes out, so that whatever handles EXIT_LOSEGAME already
    // finds it set.
    PlayState::Instance->myTeamIsNotEnoughPlayerLose = true;
    FsmEntity::SendEvent("EXIT_LOSEGAME");
  };
  OpenModal("modalExitGame", {.title = ToUpper(Localization::Get("giveup")),
                              .message = Localization::Get("giveupDesc"),
                              .yesCaption = Localization::Get("yes"),
                              .noCaption = Localization::Get("no"),
                              .yesCallback = giveUp});
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
