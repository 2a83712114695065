#pragma once

#include "ui/menu/Menu.h"

namespace engine {
class Image;
}

namespace VellPackage {

// A plain first page: a start button, and a bar that fills while the next scene loads.
class MenuStartPage : public MenuOf<MenuStartPage> {
 public:
  static void Describe(TypeBuilder<MenuStartPage>& type);

  bool Open() override;
  void Opening() override;
  void Live() override;
  void OnButtonStart();

  bool openOnEnable = false;
  Handle<Node> startBtnObject;
  Handle<Node> loadingObject;
  std::string loadingSceneName;
  float waitTimeForLive = 0;
  Handle<Image> progressImage;

 private:
  void OnEnabled() override;
  Routine LoadScene();

  bool _isLoadingStart = false;
};

}  // namespace VellPackage
