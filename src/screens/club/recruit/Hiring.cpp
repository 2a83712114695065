/*
 * Holds the checks and notices around a hire. CheckRoom belongs before any payment, so that a full
 * club costs the user nothing, and Announce after the player has joined.
 */
#include "screens/club/recruit/Hiring.h"

#include "club/SharedControlSB.h"
#include "club/state/TycoonStateSB.h"
#include "screens/club/ClubScreens.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

bool Hiring::CheckRoom() {
  if (SharedControlSB::Instance->RemainPlayerForRecruit() > 0) return true;
  ToastRefusal("notEnoughLivingRoom");
  return false;
}

void Hiring::Announce(const Player& player) {
  TycoonStateSB::Instance->NewMessage(MessageEntry(MessageType::RecruitPlayer, player.uName()));
  MarkCareerModified();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
