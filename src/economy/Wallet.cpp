/*
 * Checks and changes the balances for lists of costs. ConsumeCredit asks IsExistCredit about the
 * whole list before Move takes anything, while SubCredit takes without asking. GetLackCostType
 * answers Free for "nothing is short", and both the payment check and the shop modal build on that
 * answer. The store is a weak handle, so it is tested on each use rather than once in Init.
 */
#include "economy/Wallet.h"

#include <algorithm>
#include <optional>

#include "core/platform/Debug.h"
#include "core/settings/PrefVellPackage.h"
#include "ui/menu/MenuManager.h"
#include "ui/modal/MenuCreditBuyModal.h"

namespace VellPackage {
namespace {

// An entry that fails this test makes IsExistCredit refuse the whole list, even if the other
// entries could be paid.
bool IsPayableFromWallet(const Cost& cost) {
  return cost.IsCredit() || cost._type == CostType::Free || cost._type == CostType::None;
}

}  // namespace

void Wallet::AddCredit(CostType type, int64_t cost) { AddCredit({Cost(type, cost)}); }

void Wallet::AddCredit(const std::vector<Cost>& cost) { Move(cost, +1); }

void Wallet::SubCredit(const std::vector<Cost>& cost) { Move(cost, -1); }

bool Wallet::IsExistCredit(const std::vector<Cost>& cost) const {
  // The store is tested first because GetLackCostType also answers Free without one, which would
  // pass for being able to pay.
  return RequireStore() && std::ranges::all_of(cost, IsPayableFromWallet) && GetLackCostType(cost) == CostType::Free;
}

bool Wallet::ConsumeCredit(const std::vector<Cost>& cost) {
  if (!IsExistCredit(cost)) return false;
  SubCredit(cost);
  return true;
}

bool Wallet::ConsumeCredit(CostType type, int64_t cost) {
  // In a list None counts as payable and costs nothing. A single price of None is refused here
  // instead.
  return type != CostType::None && ConsumeCredit({Cost(type, cost)});
}

CostType Wallet::GetLackCostType(const std::vector<Cost>& cost) const {
  for (const CostType type : {CostType::CashPoint, CostType::Point}) {
    if (_wallet && IsShortOf(type, cost)) return type;
  }
  return CostType::Free;
}

void Wallet::PopCreditShopModal(const std::vector<Cost>& cost) const { PopCreditShopModal(nullptr, nullptr, cost); }

void Wallet::PopCreditShopModal(Action yesCallback, Action noCallback, const std::vector<Cost>& cost) const {
  const CostType lacking = GetLackCostType(cost);
  // Free also comes back when there is no store, so no modal opens then either.
  if (!MenuManager::Instance || lacking == CostType::Free) return;
  const Handle<Node> modal = PrefVellPackage::Instance->notEnoughCreditModal;
  MenuManager::Instance->OpenMenu<MenuCreditBuyModal>(modal)->Init(std::move(yesCallback), std::move(noCallback),
                                                                   lacking);
}

bool Wallet::RequireStore() const {
  if (!_wallet) Debug::LogError("no wallet!");
  return static_cast<bool>(_wallet);
}

ObservableLong& Wallet::Balance(CostType type) const {
  // Every type but Point ends up at CashPoint, so callers must sort out other types first, as Move
  // does with IsCredit. The store must be present.
  return type == CostType::Point ? _wallet->Point() : _wallet->CashPoint();
}

// A debt in one currency does not stand in the way of a price in the other.
bool Wallet::IsShortOf(CostType type, const std::vector<Cost>& cost) const {
  // Stays empty when the list has no entry of this type, which differs from a total of 0. At a
  // balance of -50 a price of 0 is short, but a list without this currency is not.
  std::optional<int64_t> total;
  for (const Cost& entry : cost) {
    // Entries of one type are added up before the comparison: two prices of 300 are short against
    // a balance of 500, though each alone is not.
    if (entry._type == type) total = total.value_or(0) + entry._cost;
  }
  return total && *total > Balance(type).Value();
}

void Wallet::Move(const std::vector<Cost>& cost, int sign) {
  if (!RequireStore()) return;
  for (const Cost& entry : cost) {
    // Entries that are not credits, Free among them, have no balance to move and are passed over.
    if (!entry.IsCredit()) continue;
    ObservableLong& balance = Balance(entry._type);
    balance.SetValue(balance.Value() + sign * entry._cost);
  }
}

}  // namespace VellPackage
