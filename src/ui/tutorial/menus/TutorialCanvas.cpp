#include "ui/tutorial/menus/TutorialCanvas.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasCamera.h"
#include "ui/menu/MenuManager.h"
#include "ui/transition/Markers.h"

namespace VellPackage {

void TutorialCanvasSetup::Describe(TypeBuilder<TutorialCanvasSetup>& type) {
  type.Base<Component>();
  type.Fields<&TutorialCanvasSetup::canvas, &TutorialCanvasSetup::useUICam>();
}

void TutorialCanvasSetup::OnCreated() {
  const Handle<Camera> camera = MarkerUICamera::cam;
  if (useUICam && camera && !camera->GetComponent<CanvasCamera>()) camera->GetNode()->AddComponent<CanvasCamera>();
}

void TuRectPosMatch::Describe(TypeBuilder<TuRectPosMatch>& type) {
  using T = TuRectPosMatch;
  type.Base<Component>();
  type.Fields<&T::buttonName, &T::uiName, &T::target>();
}

void TuRectPosMatch::OnEnabled() {
  source = nullptr;
  AttachSource();
}

void TuRectPosMatch::LateUpdate() {
  if (!source) AttachSource();
  if (source && target) target->SetWorldPosition(source->WorldPosition());
}

void TuRectPosMatch::AttachSource() {
  const Handle<MenuManager> menus = MenuManager::Instance;
  if (!menus) return;
  if (const Handle<Button> button = menus->GetNamedButton(buttonName)) source = button->GetNode();
  if (const Handle<Node> ui = menus->GetNamedUI(uiName).ui) source = ui;
}

}  // namespace VellPackage
