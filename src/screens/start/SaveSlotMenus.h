#pragma once

#include "ui/menu/tweens/MenuWithTween.h"
#include "ui/tabs/TabKinds.h"

namespace engine {
class Camera;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The choice of a club, and so of a save slot. Each club's flag follows a pole of the 3D scene.
class MenuSelectSaveSlot : public MenuWithTween<MenuSelectSaveSlot> {
 public:
  static constexpr int kNoSlot = -1;
  static inline int selectSlotNum = kNoSlot;

  static void Describe(TypeBuilder<MenuSelectSaveSlot>& type);

  void Opening() override;
  void SelectSlot(int slotNum);

  Handle<Camera> mainCam, uiCam;
  std::vector<Handle<Node>> target;        // In the world.
  std::vector<Handle<Node>> uiTarget;      // Kept over them.
  std::vector<Handle<Node>> uiFlagTarget;  // The flags, at `offset` from there.
  Handle<Node> selectedSlot;               // The frame around the chosen flag.
  Vec3 offset{0};
  Handle<Label> totalRecordText;

 private:
  void OnEnabled() override;
  void LateUpdate() override { PlaceFlags(); }
  void PlaceFlags();

  bool isFirst = true;
};

// One club's flag: its logo, name and days, or a lock.
class SelectFlagSlot : public Component {
 public:
  static void Describe(TypeBuilder<SelectFlagSlot>& type);

  void Init();
  void OnButtonSelect() { saveslotUI->SelectSlot(slotNum); }

  Handle<MenuSelectSaveSlot> saveslotUI;
  int slotNum = 0;
  std::vector<Handle<Image>> bgImage;
  Handle<Image> teamLogo;
  Handle<Node> lockMark, infoObj;
  Handle<Label> teamShortText, dayText;
  // A slot that no career has been saved in says so in place of its days.
  Handle<Node> daysRow, emptyMark;
};

// The panel that continues the chosen slot, or says what opens it.
class MenuSelectSaveContinue : public MenuWithTween<MenuSelectSaveContinue> {
 public:
  static void Describe(TypeBuilder<MenuSelectSaveContinue>& type);

  void Opening() override;
  void Refresh();
  void OnButtonSelect();

  TabSelectValue stateTab;  // Open, locked.
  Handle<Image> teamLogo;
  Handle<Label> nameAndDayText, unlockedConditionText;
  Handle<Node> emptyNote;  // Shown under the name of a slot that no career has been saved in.
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
