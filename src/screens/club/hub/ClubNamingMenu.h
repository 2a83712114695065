#pragma once

#include "club/roster/team/TeamVal.h"
#include "ui/menu/Menu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A screen on which the club can be renamed. An empty name brings back the club's default one.
class ClubNamingMenu : public ImmediateMenu, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<ClubNamingMenu>& type);

  void Opening() override;
  void OnButtonEditShortName();
  void OnButtonEditFullName();

 protected:
  virtual void UpdateNames() = 0;
  bool IsEditingName();

 private:
  void EditName(std::string TeamVal::*name, int maxLength);

  bool isEditingName = false;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
