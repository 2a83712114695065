#pragma once

#include "screens/media/MediaMenu.h"

namespace engine {
class TimelinePlayer;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The post of the player whom the calendar picked. It is free.
class MenuMediaSns : public MenuOf<MenuMediaSns, MediaMenu>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuMediaSns>& type);

  void Opening() override;
  void OnBackEvent() override { OnButtonCCancel(); }
  void OnButtonPost();
  void OnButtonCCancel();

  Handle<UIPlayerSlot> selectSlot;
  Handle<Label> dateText, postText;
  Handle<TimelinePlayer> animPD;
  Handle<Node> showcasePlayerAnchor;
  std::vector<float> cutTime;  // The seconds of the timeline that make a good photo.

 private:
  void OnDisabled() override;
  void UpdateSelection();

  const Sns* sns = nullptr;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
