#pragma once

#include "club/roster/Player.h"
#include "economy/Cost.h"
#include "people/crowd/People.h"

// A visitor's request, answered by one of the club's players.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

struct RequestAnswer {
  int fans = 0;
  Cost coins;
};

// The player spends condition; the visitor pays coins, and more fans follow the more charming and rested he is. Both
// are the career's at once, before anything is shown. The request's mark ends it.
RequestAnswer AnswerVisitorRequest(const People& visitor, const Ref<Player>& responder);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
