/*
 * Connects the global touch events to the virtual handlers of the enabled control, and holds small
 * helpers for its subclasses. A subclass that overrides DoOnEnable or DoOnDisable must call the
 * version here, or it hears nothing or stays subscribed.
 */
#include "match/controls/TouchControl.h"

#include "engine/widgets/canvas/Canvas.h"
#include "ui/touch/TouchHandler.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void TouchControl::DoOnEnable() {
  TouchHandler::OnTouchBegin.AddListener(this, [this](Vec2 world) { OnTouchBegin(world / Canvas::kWorldPerUnit); });
  TouchHandler::OnTouchMove.AddListener(this, [this](Vec2 world) { OnTouchMove(world / Canvas::kWorldPerUnit); });
  TouchHandler::OnTouchEnd.AddListener(this, [this](Vec2) { OnTouchEnd(); });
}

void TouchControl::DoOnDisable() {
  TouchHandler::OnTouchBegin.RemoveListenersOf(this);
  TouchHandler::OnTouchMove.RemoveListenersOf(this);
  TouchHandler::OnTouchEnd.RemoveListenersOf(this);
}

void TouchControl::AdvanceTutorial(const std::string& waitingState) {
  const Handle<TutorialManager> tutorial = TutorialManager::Instance();
  // Moves on only if the tutorial waits at this very step, so controls can call this on every
  // touch.
  if (tutorial->IsInTutorialState(waitingState)) tutorial->NextTutorial();
}

void TouchControl::SetScaleX(Handle<Node> node, float scale) { node->SetLocalScale({scale, 1, 1}); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
