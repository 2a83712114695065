/*
 * Works out whether a club short of players may hire on debt, and takes the price if so.
 * BookWaivedHire repeats the whole test before it charges, so its caller need not ask IsHireWaived
 * first.
 */
#include "club/roster/ShortOfPlayers.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/match/PlayState.h"
#include "economy/Wallet.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Of the new players on the page and those whom the town's walkers offer.
std::optional<int64_t> CheapestCandidate() {
  const UserData& career = *UserData::Instance;
  std::optional<int64_t> cheapest;
  const auto consider = [&](const Ref<Player>& player) {
    const int64_t price = SharedControlSB::GetRecruitCost(player)._cost;
    if (!cheapest || price < *cheapest) cheapest = price;
  };
  for (const Ref<Player>& player : career.entryPlayer) consider(player);
  for (const auto& [walker, player] : career.peopleEntryPlayer) consider(player);
  return cheapest;
}

}  // namespace

bool IsHireWaived(const Cost& price) {
  const bool isShort = std::ssize(UserData::Instance->MyTeam()->allPlayer) < PlayState::kMinimumPlayers;
  // A price that the wallet can meet is not waived and is charged as usual.
  if (!isShort || price._type != CostType::Point || Wallet::Instance->IsExistCredit({price})) return false;
  const std::optional<int64_t> cheapest = CheapestCandidate();
  // With candidates at 300 and 500, a price of 300 is waived and 500 is not. With nobody on offer,
  // nothing is.
  return cheapest && price._cost <= *cheapest;
}

bool BookWaivedHire(const Cost& price) {
  if (!IsHireWaived(price)) return false;
  Wallet::Instance->SubCredit({price});
  return true;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
