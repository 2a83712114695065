#pragma once

#include "economy/Cost.h"

namespace VellPackage {

// The reward or the penalty of a match: up to three amounts and a flag. In data: `[[Point, 500], [CashPoint, 2]]`.
class Reward {
 public:
  static void Describe(TypeBuilder<Reward>& type);

  Reward() = default;
  Reward(Cost reward1, Cost reward2, Cost reward3, std::string setFlag, std::string itemCode);

  // The positive amounts, joined as by GetSplitStr.
  std::string ToString(int displayType, bool isFormatted = false, bool isTextmesh = false) const;
  // Joins the texts that are not empty: 0 with commas, 1 a line each, anything else with slashes.
  static std::string GetSplitStr(int displayType, const std::vector<std::string>& str);

  // Raises each positive amount.
  void AddCost(int64_t cost);
  void AddToUser() const;
  // Can leave a balance below 0.
  void SubFromUser() const;

  Cost rewardCredit01, rewardCredit02, rewardCredit03;
  std::string setFlag;
  std::string itemCode;

 private:
  std::vector<Cost> Credits() const { return {rewardCredit01, rewardCredit02, rewardCredit03}; }
};

// The contents of a package.
struct RewardPack {
  std::string id;
  std::vector<Cost> goodCost;
  std::vector<std::string> itemId;
  std::vector<std::string> flagSetup;

  static void Describe(TypeBuilder<RewardPack>& type);
};

}  // namespace VellPackage
