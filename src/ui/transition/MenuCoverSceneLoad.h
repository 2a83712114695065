#pragma once

#include "ui/menu/tweens/MenuWithTween.h"

namespace engine {
class Graphic;
}

namespace VellPackage {

// Hides the screen while scenes change. One lives for the whole run, made from the template of the folder "Cover" with
// the highest priority.
class MenuCoverSceneLoad : public MenuWithTween<MenuCoverSceneLoad> {
 public:
  static void Describe(TypeBuilder<MenuCoverSceneLoad>& type);

  // Calls back once the cover is fully up; at once when it is up already, or when there is none.
  static void OpenCover(Action liveCallback);
  static void CloseCover();

  void Live() override;

  int priority = 0;
  Handle<Graphic> coverImage;  // Catches the touches while the cover is up.

 private:
  static void MakeCover();

  static inline Handle<MenuCoverSceneLoad> primeCoverMenu;
  Action _liveCallback;
};

}  // namespace VellPackage
