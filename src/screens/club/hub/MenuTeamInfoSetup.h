#pragma once

#include "screens/club/hub/ClubNamingMenu.h"

namespace engine {
class Image;
class Label;
class LayoutItem;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class MenuTeamInfoSetup;

// A club to choose from.
class UITeamInfoLogoSlot : public Component {
 public:
  static void Describe(TypeBuilder<UITeamInfoLogoSlot>& type);

  void SetSelected(bool isSelected);
  void OnButtonSelect();

  Handle<MenuTeamInfoSetup> menu;
  int teamNum = 0;
  Handle<LayoutItem> layout;
  Handle<Image> iLogo;
  Handle<Node> oSelected;

 protected:
  void OnEnabled() override;
};

// The start of a career: choosing the club and naming it.
class MenuTeamInfoSetup : public MenuOf<MenuTeamInfoSetup, ClubNamingMenu> {
 public:
  static void Describe(TypeBuilder<MenuTeamInfoSetup>& type);

  void Opening() override;
  void OnBackEvent() override;
  void OnButtonSelectLogo(int num);
  // Founds the club and its first league.
  void OnButtonNext();

  Handle<Label> tFullName, tShortName;
  std::vector<Handle<UITeamInfoLogoSlot>> logoSlot;  // One for each row of the club table.

 private:
  void UpdateNames() override;
  void UpdateLogos();
  void CheckLogos();

  int selectedTeam = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
