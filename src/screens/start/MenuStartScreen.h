#pragma once

#include "ui/menu/Menu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Tells the player what became of a saved career that could not be played, if anything, and then goes on.
void TellLoadNotice(const Action& then);

// The title, and the first steps of a launch: consent where the country asks for it, signing in, the next scene.
class MenuStartScreen : public MenuOf<MenuStartScreen> {
 public:
  static void Describe(TypeBuilder<MenuStartScreen>& type);

  bool Open() override;
  void Opening() override;
  void Live() override;

  // The country plug-in's answer.
  void OnNationalCode(const std::string& code);
  void ActionAgree();
  void ActionDisagree();

  bool openOnEnable = false;
  Handle<Node> loadingObject;
  std::string loadingSceneName;
  float waitTimeForLive = 0;  // Not used: the wait is fixed.
  Handle<Node> progressImage;
  int progressWidth = 0;  // Of the full bar.
  // The countries that need consent.
  std::vector<std::string> gdpr = {"gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg",
                                   "se", "es", "sk", "is", "no", "si", "ie", "ee", "gb", "at", "it",
                                   "cz", "hr", "cy", "pt", "pl", "fr", "fi", "hu", "li"};

 private:
  void OnEnabled() override;
  void SignIn();
  void StartLoading();
  Routine LoadScene();
  void ShowProgress(float ratio);

  bool isCountryKnown_ = false;
  bool _isLoadingStart = false;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
