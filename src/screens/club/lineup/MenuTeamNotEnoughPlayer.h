#pragma once

#include "ui/menu/Menu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UINotEnoughPlayerSlot;

// Lists the roster of a club that is too short of players to play its match.
class MenuTeamNotEnoughPlayer : public MenuImmediatly<MenuTeamNotEnoughPlayer>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuTeamNotEnoughPlayer>& type);

  void Opening() override;
  void OnBackEvent() override { OnButtonNext(); }
  void OnButtonNext();

  std::vector<Handle<UINotEnoughPlayerSlot>> slots;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
