/*
 * Carries out the single steps of a tutorial menu, largely by asking MenuManager for an element by
 * name. All but TuaDelay are instant: they act and report their end in the same call, whereas the
 * delay reports from a routine. TuaAttachTransform and TuaUIFollow also leave something on the
 * screen, which their Close takes back when the whole sequence has finished.
 */
#include "ui/tutorial/TutorialSteps.h"

#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"
#include "ui/tabs/Tab.h"
#include "ui/transition/Markers.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage {

void TuaAttachTransform::Describe(TypeBuilder<TuaAttachTransform>& type) {
  using T = TuaAttachTransform;
  type.Base<InstantTutorialAction>();
  type.Fields<&T::uiName, &T::newParent, &T::beforeRefreshParent>();
}

void TuaAttachTransform::Act() {
  // Lets Close skip an element that this step never moved.
  isMoved = true;
  MenuManager::Instance->ReparentTo(uiName, newParent, beforeRefreshParent);
}

void TuaAttachTransform::Close() {
  if (isMoved) MenuManager::Instance->ReparentToOrigin(uiName);
}

void TuaReturnTransform::Describe(TypeBuilder<TuaReturnTransform>& type) {
  type.Base<InstantTutorialAction>();
  type.Field<&TuaReturnTransform::uiName>().Shorthand();
}

// Puts the element back during the sequence, without waiting for the Close of the step that moved
// it.
void TuaReturnTransform::Act() { MenuManager::Instance->ReparentToOrigin(uiName); }

void TuaClickNamedBtn::Describe(TypeBuilder<TuaClickNamedBtn>& type) {
  type.Base<InstantTutorialAction>();
  type.Field<&TuaClickNamedBtn::btnName>().Shorthand();
}

void TuaClickNamedBtn::Act() { MenuManager::Instance->ClickNamedButton(btnName); }

void TuaDelay::Describe(TypeBuilder<TuaDelay>& type) {
  type.Base<TutorialAction>();
  type.Field<&TuaDelay::waitTime>().Shorthand();
}

void TuaDelay::Next(EndCallback endCallback) {
  _endCallback = std::move(endCallback);
  // Until the routine ends, MenuOptTutoAction has a step in progress and ignores further advances.
  StartRoutine(WaitForTime().Named("WaitForTime"));
}

Routine TuaDelay::WaitForTime() {
  co_await WaitSeconds(waitTime);
  // A copy, since the steps that follow may start this one again.
  if (const EndCallback end = _endCallback) end(true);
}

void TuaDestroyUI::Describe(TypeBuilder<TuaDestroyUI>& type) {
  type.Base<InstantTutorialAction>();
  type.Field<&TuaDestroyUI::uiName>().Shorthand();
}

void TuaDestroyUI::DestroyNamedUI(const std::string& name) {
  // A name that finds no element is passed over. PMTuAction's "destroy" uses this too.
  if (const Handle<Node> ui = MenuManager::Instance->GetNamedUI(name).ui) ui->Destroy();
}

void TuaFsmEvent::Describe(TypeBuilder<TuaFsmEvent>& type) {
  type.Base<InstantTutorialAction>();
  type.Field<&TuaFsmEvent::eventName>().Shorthand();
}

// FsmEntity is not the tutorial's own graph, which TutorialManager::SendEvent reaches.
void TuaFsmEvent::Act() { FsmEntity::SendEvent(eventName); }

void TuaObjectActive::Describe(TypeBuilder<TuaObjectActive>& type) {
  type.Base<InstantTutorialAction>();
  type.Fields<&TuaObjectActive::target, &TuaObjectActive::enableTarget>();
}

void TuaSetInstantFlag::Describe(TypeBuilder<TuaSetInstantFlag>& type) {
  type.Base<InstantTutorialAction>();
  type.Fields<&TuaSetInstantFlag::flagName, &TuaSetInstantFlag::flagValue>();
}

void TuaSetInstantFlag::Act() { TutorialManager::Instance()->SetFlag(flagName, flagValue); }

void TuaSetInstantStringFlag::Describe(TypeBuilder<TuaSetInstantStringFlag>& type) {
  type.Base<InstantTutorialAction>();
  type.Fields<&TuaSetInstantStringFlag::flagName, &TuaSetInstantStringFlag::flagValue>();
}

void TuaSetInstantStringFlag::Act() { TutorialManager::Instance()->SetStringFlag(flagName, flagValue); }

void TuaTabSelect::Describe(TypeBuilder<TuaTabSelect>& type) {
  type.Base<InstantTutorialAction>();
  type.Fields<&TuaTabSelect::tab, &TuaTabSelect::index>();
}

void TuaTabSelect::Act() { tab->Select(index); }

void TuaRichTextMessage::Describe(TypeBuilder<TuaRichTextMessage>& type) {
  using T = TuaRichTextMessage;
  type.Base<InstantTutorialAction>();
  type.Fields<&T::text, &T::note>();
  type.Field<&T::textCode>().Names("text").Shorthand();
}

// The label should not carry a localising component as well;
// MenuOptTutoAction::CheckLocalizeOptCorrect reports one that does.
void TuaRichTextMessage::Act() { text->SetText(Localization::Get(textCode)); }

void TuaUIFollow::Describe(TypeBuilder<TuaUIFollow>& type) {
  using T = TuaUIFollow;
  type.Base<InstantTutorialAction>();
  type.Fields<&T::followUIName, &T::moveTarget, &T::offset>();
}

void TuaUIFollow::OnEnabled() {
  uiCam = MarkerUICamera::cam;
  // With a source known, Act may already have run and shown the marker, which hiding it here would
  // undo.
  if (source) return;
  moveTarget->SetActive(false);
  FindSource();
}

void TuaUIFollow::Act() {
  if (!source) FindSource();
  isShown = true;
  // Without a source the marker stays hidden, and LateUpdate goes on looking because isShown is
  // set.
  moveTarget->SetActive(static_cast<bool>(source));
}

// The step runner, enabled before this, may already have shown the marker.
void TuaUIFollow::OnDisabled() { isShown = false; }

void TuaUIFollow::Close() {
  // Cleared along with the marker, since LateUpdate sets the visibility from isShown while there
  // is a source.
  isShown = false;
  moveTarget->SetActive(false);
}

void TuaUIFollow::FindSource() { source = MenuManager::Instance->GetNamedUI(followUIName).ui; }

// A marker over an element that has gone from the screen would point at whatever lies there now. One whose element
// comes after its step finds it then.
void TuaUIFollow::LateUpdate() {
  if (!source && isShown) FindSource();
  if (!source) return;
  moveTarget->SetActive(isShown && source->IsActive());
  // Read each frame, as the window can change its shape.
  screenArea = MenuManager::Instance->mainMenuPanel->CanvasSize();
  // The offset is added in world space, before the projection.
  const Vec2 viewport(uiCam->WorldToViewport(source->WorldPosition() + offset));
  // Taking away 0.5 makes the middle of the view the origin, so the marker needs a centred anchor:
  // viewport (0.75, 0.5) on a 1920 by 1080 canvas gives (480, 0).
  moveTarget->SetAnchoredPosition((viewport - 0.5f) * screenArea);
}

}  // namespace VellPackage
