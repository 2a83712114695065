#pragma once

#include "screens/jobs/JobView.h"
#include "ui/lists/UIElementList.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class MenuArbeit;

// A house in the job list. It follows the clock.
class SlotArbeit : public Component, public JobView {
 public:
  static void Describe(TypeBuilder<SlotArbeit>& type);

  void Init(Ref<HouseVal> house);
  void UpdataUI();
  void SelectHouseInfo();
  void OnButtonDetail();
  void OnButtonStart();
  void OnButtonGet();

  Handle<MenuArbeit> arbeitMenu;
  Handle<Label> arbeitCountText, getPaidText;
  Handle<Node> arbeitCountObj;
  Handle<TabSelect> currentStatus;  // Ready, working, done.
  Handle<TabSelect> readyCount;     // Nobody is assigned, someone is.
  std::vector<Color> houseColor;    // Idle, working.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void TimeTickUpdate(int tick);
  void UpdateUIArbeitCount();
  void UpdateUIReady();
  void UpdateUIActive();
  void UpdateUIGet();

  Ref<HouseVal> houseInfo;
  int arbeitCount = 0;
};

// The town's houses that offer part-time jobs.
class MenuArbeit : public MenuImmediatly<MenuArbeit> {
 public:
  enum NextStep { kNothing, kStart, kCollect };

  // The house of the detail page and of the two static steps.
  static inline Ref<HouseVal> currentSelectHouse;

  static void Describe(TypeBuilder<MenuArbeit>& type);

  static void ArbeitStart();
  static void ArbeitGet();

  void Opening() override;
  void CheckAndShowTuto();
  void UpdateUI();
  void UpdateButton();
  NextStep CheckArbeitGetOrStart() const;
  void OnButtonGetAll() { RunOnAll(&HouseVal::ArbeitGet); }
  void OnButtonStartAll() { RunOnAll(&HouseVal::ArbeitStart); }
  void OnScrollUpdate() { itemList.HideOffScreenUI(); }

  Handle<SlotArbeit> slotPref;
  UIElementList itemList;
  Handle<Node> noExistObj;
  Handle<TabSelect> getOrStartObj;  // Collect all, start all.
  Handle<Label> fanBonusText;

 private:
  void RunOnAll(bool (HouseVal::*step)());

  std::vector<Ref<HouseVal>> arbeitHouseList;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
