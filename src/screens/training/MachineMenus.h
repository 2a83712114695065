#pragma once

#include "club/houses/Training.h"
#include "economy/CostText.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

// Buying, upgrading and removing the machine of the place that TrainingMachManager::selectedPos names.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Offers one grade of a machine. Tutorials find the card by the machine's id.
class UITrainingBuildSlot : public Component {
 public:
  enum State { kCanBuy, kTopGradeReached, kHouseTooLow };

  static void Describe(TypeBuilder<UITrainingBuildSlot>& type);

  const TrainingMachine* GetTrainingMachine() const { return tm; }
  int Grade() const { return _grade; }
  Cost Price() const { return tm->buildCost.at(_grade); }

  // The grade can be one past the last.
  void Init(const TrainingMachine* machine, int grade);
  void UpdateUI();
  void OnButtonSelect();
  void OnButtonUnlock();

  Handle<Node> activator;  // Gets the message "OnButtonBuild".
  Handle<Image> machineImg;
  Handle<Label> gradeText, nameText, descText, effectText;
  CostTextMesh costText;
  TabSelectValue stateTab;

 private:
  void OnDisabled() override;

  const TrainingMachine* tm = nullptr;
  int _grade = 0;
  int _houseGrade = 0;
};

// The machines for a free place.
class MenuTrainingMachineBuild : public MenuImmediatly<MenuTrainingMachineBuild> {
 public:
  static void Describe(TypeBuilder<MenuTrainingMachineBuild>& type);

  void Opening() override;
  void UpdateUI();
  void OnButtonBuild(Handle<UITrainingBuildSlot> slot);

  Handle<UITrainingBuildSlot> slotPrefab;
  Handle<Node> contentsAnchor;
  float startX = 0, interval = 0;
};

// The next grade of the machine on a place, and the way to remove it.
class MenuTrainingMachineManage : public MenuImmediatly<MenuTrainingMachineManage> {
 public:
  static void Describe(TypeBuilder<MenuTrainingMachineManage>& type);

  void Opening() override;
  void UpdateUI();
  void OnButtonBuild(Handle<UITrainingBuildSlot> card);
  void OnButtonRemove();
  // Nothing is refunded.
  void ActionRemove();

  Handle<UITrainingBuildSlot> slot;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
