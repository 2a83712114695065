#pragma once

#include "economy/CostText.h"
#include "screens/training/MenuTraining.h"
#include "town/effects/EffectOptionTable.h"
#include "ui/lists/UIElementList.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

namespace engine {
class TextureImage;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIPlayerSlot;

// A player in the list of those who can be trained.
class UITrainingPlayerSelectSlot : public Component {
 public:
  static void Describe(TypeBuilder<UITrainingPlayerSelectSlot>& type);

  const Ref<Player>& GetPlayer() const { return _player; }

  void Init(Ref<Player> player, bool isSelected);
  void UpdateSelectState(bool isSelected);
  void OnButtonSelect();

  Handle<UIPlayerSlot> slot;
  TabSelectValue stateTab;  // 1 while he is picked.

 private:
  Ref<Player> _player;
  bool _isSelected = false;
};

// A course, with its prices for those who are picked.
class UITrainingSlot : public Component {
 public:
  static void Describe(TypeBuilder<UITrainingSlot>& type);

  void Init(const Training* training);

  Handle<Label> titleText, descText, effectText, levelText;
  CostTextMesh cost, tenCost;
  Handle<Image> trainingImg;
};

// The page on which a player and a course are picked, and the course is run.
class MenuInTrainingSelect : public MenuImmediatly<MenuInTrainingSelect> {
 public:
  struct TrainingResult {
    int grade = 0;                  // 0 to 4.
    std::vector<int> changedValue;  // Never filled.
    EffectOptionTable result;       // After minus before.
  };
  // By the player's uid.
  using Results = OrderedMap<int, TrainingResult>;

  static void Describe(TypeBuilder<MenuInTrainingSelect>& type);

  // Trains those who are picked, shows the result and frees their slots. The caller pays.
  static void ActionTraining(const Training* tr, int trainingCount);
  // Image j shows the portrait of slot j, and is hidden while that is free.
  static void ShowTrainees(const std::vector<Handle<TextureImage>>& faces);

  void Opening() override;
  void UpdateUI();
  void UpdateSelectedFaceAndMedia();
  void UpdateSelectedMark();
  void UpdateTraining(const Training* training) { trainingSlot->Init(training); }

  void OnButtonAdNext() { TurnPage(1); }
  void OnButtonAdPrev() { TurnPage(-1); }
  void OnButtonCancel() { MenuTraining::FreeAllSlots(); }
  void OnButtonRemoveAt(int slotNum);
  void OnButtonTraining();
  void OnButtonTenTraining();
  void OnButtonRewardAdTraining();
  void OnScrollUpdate() { playerList.HideOffScreenUI(); }

  Handle<UITrainingPlayerSelectSlot> slotPrafab;
  UIElementList playerList;
  TabSelectValue stateTab;  // 1 once somebody is picked.
  std::vector<Handle<TextureImage>> selectedFace;
  Handle<UITrainingSlot> trainingSlot;
  std::vector<const Training*> trainingList;

 private:
  void OnDisabled() override;
  void TurnPage(int step);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
