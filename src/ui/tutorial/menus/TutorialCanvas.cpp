#include "ui/tutorial/menus/TutorialCanvas.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/CanvasCamera.h"
#include "engine/widgets/controls/Button.h"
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

// It takes its place at once, so that a step fades in over its button.
void TuRectPosMatch::OnEnabled() {
  source = nullptr;
  AttachSource();
  if (source && target) target->SetWorldPosition(source->WorldPosition());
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

void TuSpotFit::Describe(TypeBuilder<TuSpotFit>& type) {
  using T = TuSpotFit;
  type.Base<Component>();
  type.Fields<&T::buttonName, &T::target, &T::margin>();
}

// The button's size is taken into the units of the target's parent, since the two may lie on canvases of their own.
void TuSpotFit::LateUpdate() {
  const Handle<MenuManager> menus = MenuManager::Instance;
  const Handle<Button> button = menus ? menus->GetNamedButton(buttonName) : nullptr;
  if (!button || !target || !target->Parent()) return;
  const Handle<Node> source = button->GetNode();
  const Vec2 scale = Vec2(source->WorldScale()) / Vec2(target->Parent()->WorldScale());
  const Vec2 size = source->Size() * scale;
  // A button that is not yet laid out keeps the ring at its size until then.
  if (size.x > 0 && size.y > 0) target->SetSize(size + Vec2(2 * margin));
}

}  // namespace VellPackage
