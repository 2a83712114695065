#pragma once

#include "core/flags/Flag.h"
#include "economy/Wallet.h"
#include "ui/modal/MenuCreditBuyModal.h"

namespace engine {
class Label;
}

// A save file, flags and a wallet that have nothing to do with the career.
namespace VellPackage::Sample {

class SampleDataObj : public Record {
 public:
  static void Describe(TypeBuilder<SampleDataObj>& type);

  int a = 0;
  ObservableInt b;
  std::string str;
};

// Changes, saves and loads the file "dataSample".
class SampleMenuFile : public Component {
 public:
  static void Describe(TypeBuilder<SampleMenuFile>& type);

  void OnButtonInternalLoad();
  void OnButtonInternalSave();
  void OnButtonLoad();
  void OnButtonSave();
  void OnButtonChangeValue();
  void OnButtonOpenPath();

  Handle<Label> aText, bText, strText;
  std::string path;  // Of the plain load and save; without one they touch no file.

 private:
  void OnEnabled() override { OnButtonInternalLoad(); }
  void Refresh();

  Ref<SampleDataObj> data;
};

// Is itself the store of a Flag and a Wallet.
class SampleMenuFlagWallet : public Component, public IFlag, public IWallet {
 public:
  static void Describe(TypeBuilder<SampleMenuFlagWallet>& type);

  std::vector<FlagEntity>& FlagArray() override { return flags; }
  ObservableLong& Point() override { return point; }
  ObservableLong& CashPoint() override { return cash; }

  void OnButtonAddFlag();
  void OnButtonRemoveFlag();
  void OnButtonAddCash() { wallet.AddCredit(CostType::CashPoint, kStep); }
  void OnButtonAddPoint() { wallet.AddCredit(CostType::Point, kStep); }
  void OnButtonSubCash() { Spend(CostType::CashPoint); }
  void OnButtonSubPoint() { Spend(CostType::Point); }

  Handle<Label> cashText, pointText, flagText;
  Wallet wallet;

 private:
  static constexpr int kStep = 100;

  void OnEnabled() override;
  void Spend(CostType type);
  void ShowCash(int64_t value);
  void ShowPoint(int64_t value);
  void ShowFlags();

  ObservableLong cash, point;
  std::vector<FlagEntity> flags;
  int fCount = 0;
  Flag flag;
};

// Stands in for a shop: it gives the sample wallet what it lacks.
class SampleMenuBuyCredit : public MenuCreditBuyModal {
 public:
  static void Describe(TypeBuilder<SampleMenuBuyCredit>& type);

  void MoveToCashPointShop() override { Grant(CostType::CashPoint); }
  void MoveToPointShop() override { Grant(CostType::Point); }

 private:
  void OnStart() override;
  void Grant(CostType type);

  Wallet wallet;
};

}  // namespace VellPackage::Sample
