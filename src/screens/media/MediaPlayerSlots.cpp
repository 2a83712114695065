/*
 * Binds a row to its candidate and shows whether he is picked. The player is stored before the
 * mark is updated, because IsPicked looks him up.
 */
#include "screens/media/MediaPlayerSlots.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MediaPlayerSlot::Describe(TypeBuilder<MediaPlayerSlot>& type) {
  type.Base<Component>();
  type.Fields<&MediaPlayerSlot::slot, &MediaPlayerSlot::stateTab>();
  type.Methods<&MediaPlayerSlot::OnButtonSelect>();
}

void MediaPlayerSlot::Init(Ref<Player> candidate) {
  player = std::move(candidate);
  UpdateMark();
  slot->Init(player, false);
}

void MediaPlayerSlot::UpdateMark() {
  isSelected = IsPicked();
  stateTab.Select(isSelected);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
