#pragma once

#include "screens/club/lineup/LineUpView.h"
#include "screens/club/lineup/UITeamEntrySlot.h"
#include "screens/club/lineup/positions/UITeamPosSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The field with its ten places, and the bench beside it.
class MenuTeamPosition : public LineUpView<MenuTeamPosition> {
 public:
  static void Describe(TypeBuilder<MenuTeamPosition>& type);

  void Opening() override;
  void UpdateUI() override;
  // From the bench to the first free place.
  void PlayerToEntryList(Ref<Player> player);
  void OnDragStart(int index);
  void OnDragEnd() { dropArea->SetActive(false); }
  void OnScrollUpdate() { standbyList.HideOffScreenUI(); }

  // Both by place.
  std::vector<Handle<UITeamPosSlot>> posSlot;
  std::vector<Handle<UITeamPosDropSlot>> dropSlot;
  Handle<UITeamEntrySlot> standbyPrefab;
  UIElementList standbyList;
  Handle<UITeamDrop> dropArea;

 private:
  PlayerList standbyPlayer;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
