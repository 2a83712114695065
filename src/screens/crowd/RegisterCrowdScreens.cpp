/*
 * Makes the crowd screens' classes known to the reflection registry, so that their described
 * fields and methods can be reached by name.
 */
#include "club/SharedControlSB.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/crowd/FollowSlots.h"
#include "screens/crowd/MenuPeopleFollow.h"
#include "screens/crowd/ModalSpecPeople.h"
#include "screens/crowd/UIPlayerMoveToPosition.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

namespace {

// The visitor's request, which its state of the flow opens by name.
void DescribeRules(TypeBuilder<SharedControlSB>& type) { type.Methods<&SharedControlSB::ModalEventReqPeople>(); }

}  // namespace

void RegisterCrowdScreens() {
  // SharedControlSB is extended rather than registered: this adds one method to its description,
  // while the classes below are registered whole.
  Extend(DescribeRules);
  Register<MenuPeopleFollow>();
  Register<UIPlayerFollowSlot>();
  Register<UIRecruitFollowSlot>();
  Register<UISpecFollowSlot>();
  Register<ModalSpecPeople>();
  Register<UIResPlayerSlot>();
  Register<MenuPlayerMoveToPosition>();
  Register<UIPlayerMoveToPosition>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
