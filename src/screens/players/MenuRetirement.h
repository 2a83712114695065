#pragma once

#include "screens/players/PlayerSheets.h"
#include "ui/menu/Menu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIPlayerSlot;

// Offers to retire the selected player.
class MenuRetirement : public MenuImmediatly<MenuRetirement> {
 public:
  static void Describe(TypeBuilder<MenuRetirement>& type);

  void Opening() override;
  void Init();
  void OnButtonSelect();
  void ActionRetirement();

  Handle<UIPlayerSlot> slot;
};

// The farewell to the player who retired last, with the records of his career.
class MenuRetirementResult : public MenuImmediatly<MenuRetirementResult>, public RecordSheet {
 public:
  static void Describe(TypeBuilder<MenuRetirementResult>& type);

  void Opening() override;
  void Init();

  Handle<UIPlayerSlot> slot;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
