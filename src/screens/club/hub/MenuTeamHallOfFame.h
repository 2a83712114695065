#pragma once

#include "club/roster/team/HallOfFame.h"
#include "ui/menu/Menu.h"

namespace engine {
class Label;
class TextureImage;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The holder of one club record.
class UIHallOfFameSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIHallOfFameSlot>& type);

  void Init(Ref<HallOfFame::Entity> holder);

  Handle<TextureImage> faceIconImg;
  Handle<Label> recordText;
  Handle<Node> noPlayerMark;

 private:
  Ref<HallOfFame::Entity> entity;
};

// The hub's page with the records of retired players.
class MenuTeamHallOfFame : public MenuImmediatly<MenuTeamHallOfFame> {
 public:
  static void Describe(TypeBuilder<MenuTeamHallOfFame>& type);

  void Opening() override;

  std::vector<Handle<UIHallOfFameSlot>> slots;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
