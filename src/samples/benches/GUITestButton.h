#pragma once

#include "core/Prelude.h"
#include "engine/widgets/ImmediateGui.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Buttons that try each call to the platform's game services, with a status line above them.
class GUITestButton : public ImmediateGui {
 public:
  static void Describe(TypeBuilder<GUITestButton>& type);

  // Messages from the phone's plug-in bridge.
  void TestM(const std::string& text);
  void OnNationalCode(const std::string& code);
  // Loads the profiles of the board's players, for nothing but the trial.
  void LoadUsersAndDisplay(const std::string& leaderboard);

  std::string str;  // The status line.
  Rect rect;        // Where the next widget goes.

 private:
  void OnGui() override;
  // Below the previous one.
  bool NextButton(std::string_view text);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
