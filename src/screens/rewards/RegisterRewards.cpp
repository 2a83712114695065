/*
 * Registers the menu, the slots and the badge of the rewards for reflection, the ticket slots
 * among them. One call covers them all, and the classes come from the five reward headers included
 * here.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/rewards/MenuReward.h"
#include "screens/rewards/TicketSlots.h"
#include "screens/rewards/UIAttReward.h"
#include "screens/rewards/UIRewardAdTime.h"
#include "screens/rewards/UIRewardBadge.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterRewards() {
  Register<MenuReward>();
  Register<UIAttReward>();
  Register<UIAttRewardSlot>();
  Register<UIRewardAdTime>();
  Register<UIRewardAdTimeSlot>();
  Register<UIRewardBadge>();
  Register<UIHairTicketSlot>();
  Register<UIInteriorTicketSlot>();
  Register<UIInteriorAdReward>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
