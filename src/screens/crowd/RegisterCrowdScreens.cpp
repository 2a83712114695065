#include "engine/reflect/TypeBuilder.h"
#include "screens/crowd/FollowSlots.h"
#include "screens/crowd/MenuPeopleFollow.h"
#include "screens/crowd/ModalSpecPeople.h"
#include "screens/crowd/UIPlayerMoveToPosition.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterCrowdScreens() {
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
