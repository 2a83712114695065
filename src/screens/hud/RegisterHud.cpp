/*
 * Registers the component types of the HUD with the reflection layer, one call for each type, in
 * alphabetical order.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/hud/CoinCollectAnim.h"
#include "screens/hud/HudMenus.h"
#include "screens/hud/MenuBottom.h"
#include "screens/hud/UIBuildingSlotClipTest.h"
#include "screens/hud/UICalendar.h"
#include "screens/hud/UICredit.h"
#include "screens/hud/UIMessage.h"
#include "screens/hud/UISaveFailMark.h"
#include "screens/hud/alarms/Tips.h"
#include "screens/hud/alarms/UIAlarmBadge.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A new HUD component needs its own line here. `AlarmTip` has none because its page choice is pure
// virtual, so it cannot be created; its two concrete tips are registered instead, and they share
// its description through inheritance.
void RegisterHud() {
  Register<CoinCollectAnim>();
  Register<MenuBG>();
  Register<MenuBottom>();
  Register<MenuCover>();
  Register<MenuMessage>();
  Register<MenuNight>();
  Register<MenuSide>();
  Register<MenuTop>();
  Register<MenuTransition>();
  Register<ModalPauseTick>();
  Register<OnButtonOpenTip>();
  Register<TipAlarmCoin>();
  Register<TipAlarmHouse>();
  Register<UIAlarmBadge>();
  Register<UIBuildingSlotClipTest>();
  Register<UICalendar>();
  Register<UICredit>();
  Register<UIHouseBadgeTabSelect>();
  Register<UIMessage>();
  Register<UISaveFailMark>();
  Register<UITipMsg>();
  Register<UITrainingTabSelect>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
