/*
 * Puts a condition in front of the button's click, so that a tap which fails it causes neither
 * sound nor click. The tutorial test comes first, which means that disableSafeCheck lifts the
 * SharedControl test but not the tutorial one.
 */
#include "town/clock/TickSafeButton.h"

#include "core/audio/Audio.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/SharedControl.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon {

void TickSafeButton::Describe(TypeBuilder<TickSafeButton>& type) {
  using T = TickSafeButton;
  type.Base<Button>();
  type.Fields<&T::disableSafeCheck, &T::disableOnTutorialState>();
}

bool TickSafeButton::ConditionCheck() const {
  if (disableOnTutorialState && TutorialManager::Instance()->IsInTutorial()) return false;
  return disableSafeCheck || SharedControl::Instance->IsSafeTick();
}

void TickSafeButton::OnPointerClick(const PointerEvent&) {
  if (!ConditionCheck()) return;
  if (!sound.empty()) Audio::PlayOneShot(sound);
  Click();
}

}  // namespace VellPackage::Tycoon
