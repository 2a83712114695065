#pragma once

#include "ui/menu/tweens/MenuWithTween.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The game services: signing in and out, cloud saves, achievements and leaderboards.
class MenuGpg : public MenuWithTween<MenuGpg> {
 public:
  static void Describe(TypeBuilder<MenuGpg>& type);

  void Opening() override;
  void OnButtonLogin();
  void OnButtonLogout();
  void OnButtonCloudSave();
  void OnButtonCloudLoad();
  void OnButtonAchievement();
  void OnButtonLeaderboard();

  TabSelectValue loginSelect;             // Signed in, signed out.
  std::string loginText = "pleaseLogin";  // The toast for what needs a sign-in.

 private:
  void OnDisabled() override;
  void Redraw();
  void Confirm(const std::string& questionKey, Action proceed) const;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
