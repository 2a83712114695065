#pragma once

#include "screens/building/WorldOverlay.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

// What lies over a training house's room.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The bar that switches the machines' build mode on and off.
class MenuTrainingBottom : public MenuImmediatly<MenuTrainingBottom>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuTrainingBottom>& type);

  void Opening() override;
  void OnBackEvent() override;
  void UpdateUI(bool isBuildMode) { stateTab.Select(isBuildMode ? 1 : 0); }
  void OnButtonBuildMode(bool isBuildMode);

  TabSelectValue stateTab;

 private:
  void OnDisabled() override;
};

// Holds the buttons of the machine places, and answers them.
class MenuTrainingHouseFollow : public MenuImmediatly<MenuTrainingHouseFollow> {
 public:
  void OnButtonBuildMachine(int num);
  void OnButtonDetailMachine(int num);
};

class MachinePlaceButton : public Component {
 public:
  static void Describe(TypeBuilder<MachinePlaceButton>& type);

  virtual void OnButtonSelect() = 0;

  Handle<MenuTrainingHouseFollow> menu;
  int machNum = 0;
};

// On a free place.
class UITrainingSlotBuild : public MachinePlaceButton {
 public:
  static void Describe(TypeBuilder<UITrainingSlotBuild>& type);

  void OnButtonSelect() override { menu->OnButtonBuildMachine(machNum); }
};

// On a machine.
class UITrainingSlotDetail : public MachinePlaceButton {
 public:
  static void Describe(TypeBuilder<UITrainingSlotDetail>& type);

  void OnButtonSelect() override { menu->OnButtonDetailMachine(machNum); }
};

// Keeps a button over each machine place while the build mode is on.
class UITrainingHouseFollow : public WorldOverlay {
 public:
  static void Describe(TypeBuilder<UITrainingHouseFollow>& type);

  void Init();
  void UpdateBuildModeUI(bool isBuildMode);

  Handle<UITrainingSlotBuild> machineBuildPrefab;
  Handle<UITrainingSlotDetail> machineDetailPrefab;
  Handle<Node> popupAnchor;
  Handle<Node> popupAnchorObj;              // The anchor, shown in the build mode.
  std::vector<Handle<Node>> machineUIRect;  // By place.
  bool isInited = false;

 private:
  void DoOnEnable() override;
  void DoOnDisable() override;
  void PlaceMarkers() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
