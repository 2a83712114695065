/*
 * Registers the types behind the player cards in one call: the grade type, the equipment slots,
 * the two item dialogs, and the slots for players, peak times and stat gains.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/cards/ModalColorPicker.h"
#include "screens/cards/ModalEquippedItem.h"
#include "screens/cards/UIEquipSlotItem.h"
#include "screens/cards/UIPlayerPeakTimeSlot.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/cards/UIStatUpSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterCards() {
  Register<PlayerGradeType>();
  Register<UIEquipSlotItem>();
  Register<ModalEquippedItem>();
  Register<ModalColorPicker>();
  Register<UIPlayerSlot>();
  Register<UIHiddenPlayerSlot>();
  Register<UIPlayerPeakTimeSlot>();
  Register<UIStatUpSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
