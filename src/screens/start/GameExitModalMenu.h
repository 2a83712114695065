#pragma once

#include "engine/widgets/controls/Button.h"
#include "ui/menu/tweens/MenuWithTween.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What the back key opens when nothing else takes it. The game is paused while it shows.
class GameExitModalMenu : public MenuWithTween<GameExitModalMenu> {
 public:
  static void Describe(TypeBuilder<GameExitModalMenu>& type);

  void Opening() override;
  void OnButtonExit();
  void OnButtonResume() { CloseMenu(); }
  void OnButtonMoreGame();

  Handle<Node> moreGames;  // Hidden while the settings give no address.
  Handle<Node> lossNote;   // Shown while the career cannot be saved.
  Handle<Button> quit;     // What Enter presses, but while quitting would lose the unsaved career.
  Handle<Button> resume;

 private:
  void OnDisabled() override;

  bool isPausing_ = false;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
