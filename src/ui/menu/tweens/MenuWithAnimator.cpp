/*
 * Runs a menu's opening and exit through its Animator, whose clips report back by calling Live and
 * Dead.
 */
#include "ui/menu/tweens/MenuWithAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void AnimatedMenu::Describe(TypeBuilder<AnimatedMenu>& type) {
  type.Base<SmoothMenu>();
  type.Field<&AnimatedMenu::disableAnimOnLive>();
}

bool AnimatedMenu::Open() {
  // An exit still under way is cut off first, so that the opening starts from a disabled menu.
  if (_MenuLifeStep == MenuLifeStep::Closing) Disable();
  return SmoothMenu::Open();
}

void AnimatedMenu::Opening() {
  Menu::Opening();
  GetComponent<Animator>()->SetEnabled(true);
}

void AnimatedMenu::Live() {
  // A clip's call that arrives in another step is ignored.
  if (_MenuLifeStep != MenuLifeStep::Opening) return;
  if (disableAnimOnLive) GetComponent<Animator>()->SetEnabled(false);
  Menu::Live();
}

void AnimatedMenu::Closing() {
  Menu::Closing();
  const Handle<Animator> animator = GetComponent<Animator>();
  // Live may have switched the animator off, and a disabled one would not play the exit.
  animator->SetEnabled(true);
  animator->SetTrigger("exitTrigger");
}

void AnimatedMenu::Dead() {
  if (_MenuLifeStep != MenuLifeStep::Closing) return;
  if (disableAnimOnLive) GetComponent<Animator>()->SetEnabled(false);
  Menu::Dead();
}

}  // namespace VellPackage
