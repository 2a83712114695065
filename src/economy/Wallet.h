#pragma once

#include "core/events/Observable.h"
#include "economy/Cost.h"

namespace VellPackage {

// Whatever keeps the two balances. An implementer is also an Object.
class IWallet {
 public:
  virtual ObservableLong& Point() = 0;
  virtual ObservableLong& CashPoint() = 0;

 protected:
  virtual ~IWallet() = default;
};

// Moves coins and gems in a store that it holds weakly; without one it does nothing and can afford nothing. To buy:
//
//   if (!Wallet::Instance->ConsumeCredit({price})) return Wallet::Instance->PopCreditShopModal({price});
class Wallet {
 public:
  // The wallet of the running career.
  static inline Ref<Wallet> Instance;

  Wallet() = default;
  explicit Wallet(Handle<IWallet> wallet) : _wallet(wallet) {}
  void Init(Handle<IWallet> wallet) { _wallet = wallet; }

  void AddCredit(CostType type, int64_t cost);
  void AddCredit(const std::vector<Cost>& cost);
  // Can leave a balance below 0.
  void SubCredit(const std::vector<Cost>& cost);

  // Whether all entries together can be paid from the balances.
  bool IsExistCredit(const std::vector<Cost>& cost) const;
  // Pays all or nothing.
  bool ConsumeCredit(const std::vector<Cost>& cost);
  bool ConsumeCredit(CostType type, int64_t cost);
  // Gems before coins; Free when neither is short.
  CostType GetLackCostType(const std::vector<Cost>& cost) const;

  // Offers the way to the shop, when coins or gems are short.
  void PopCreditShopModal(const std::vector<Cost>& cost) const;
  void PopCreditShopModal(Action yesCallback, Action noCallback, const std::vector<Cost>& cost) const;

 private:
  bool RequireStore() const;
  ObservableLong& Balance(CostType type) const;
  bool IsShortOf(CostType type, const std::vector<Cost>& cost) const;
  void Move(const std::vector<Cost>& cost, int sign);

  Handle<IWallet> _wallet;
};

}  // namespace VellPackage
