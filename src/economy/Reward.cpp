/*
 * Turns a reward into text and moves it in or out of the player's wallet and flags. Its three
 * amounts are fixed slots, and one that holds 0 counts as unused, so text and raises pass over it.
 * AddToUser and SubFromUser need a Wallet::Instance, and a Flag::Instance as well when setFlag is
 * filled.
 */
#include "economy/Reward.h"

#include "core/flags/Flag.h"
#include "economy/Wallet.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void Reward::Describe(TypeBuilder<Reward>& type) {
  using T = Reward;
  type.Fields<&T::rewardCredit01, &T::rewardCredit02, &T::rewardCredit03, &T::setFlag, &T::itemCode>();
}

Reward::Reward(Cost reward1, Cost reward2, Cost reward3, std::string setFlag, std::string itemCode)
    : rewardCredit01(reward1),
      rewardCredit02(reward2),
      rewardCredit03(reward3),
      setFlag(std::move(setFlag)),
      itemCode(std::move(itemCode)) {}

std::string Reward::ToString(int displayType, bool isFormatted, bool isTextmesh) const {
  std::vector<std::string> texts;
  for (const Cost& credit : Credits()) {
    if (credit._cost > 0) texts.push_back(credit.ToString(isFormatted, isTextmesh));
  }
  return GetSplitStr(displayType, texts);
}

std::string Reward::GetSplitStr(int displayType, const std::vector<std::string>& str) {
  std::vector<std::string> texts = str;
  std::erase(texts, "");
  return ReplaceAll(Join(texts, "|"), "|", displayType == 0 ? ", " : displayType == 1 ? "\n" : " / ");
}

void Reward::AddCost(int64_t cost) {
  for (Cost* credit : {&rewardCredit01, &rewardCredit02, &rewardCredit03}) {
    // Unused slots stay unused: amounts of 500, 0 and 2 raised by 10 become 510, 0 and 12.
    if (credit->_cost > 0) credit->_cost += cost;
  }
}

void Reward::AddToUser() const {
  Wallet::Instance->AddCredit(Credits());
  if (!setFlag.empty()) Flag::Instance->SetFlag(setFlag, 1);
}

void Reward::SubFromUser() const {
  Wallet::Instance->SubCredit(Credits());
  // The flag goes to 0 whatever it held before AddToUser, so an earlier value does not come back.
  if (!setFlag.empty()) Flag::Instance->SetFlag(setFlag, 0);
}

void RewardPack::Describe(TypeBuilder<RewardPack>& type) {
  using T = RewardPack;
  type.Fields<&T::id, &T::goodCost, &T::itemId, &T::flagSetup>();
}

}  // namespace VellPackage
