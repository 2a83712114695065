#include "club/roster/ShortOfPlayers.h"

#include "club/career/UserData.h"
#include "club/match/PlayState.h"
#include "economy/Wallet.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

bool IsHireWaived(const Cost& price) {
  const bool isShort = std::ssize(UserData::Instance->MyTeam()->allPlayer) < PlayState::kMinimumPlayers;
  return isShort && price._type == CostType::Point && !Wallet::Instance->IsExistCredit({price});
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
