/*
 * Shows the furniture catalogue and starts the preview of a chosen piece. Each slot takes a row of
 * InteriorItem::list, works out whether it is locked and draws itself accordingly. Buying here
 * only checks for a ticket; the ticket is spent later, when MenuLivingRoomPreview installs the
 * piece.
 */
#include "screens/living/MenuInstallFurniture.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"
#include "screens/living/MenuLivingRoom.h"
#include "town/SharedControl.h"
#include "town/interior/InteriorItem.h"
#include "ui/menu/MenuManager.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIInteriorItemSlot::Describe(TypeBuilder<UIInteriorItemSlot>& type) {
  using T = UIInteriorItemSlot;
  type.Base<Component>();
  type.Fields<&T::itemImage, &T::slotImage, &T::lockedMark>();
  type.Methods<&T::OnButtonBuy>();
}

void UIInteriorItemSlot::Init(const InteriorItem* row) {
  // The tutorial points at this one.
  if (row->id == "chair1") MenuManager::Instance->RegisterNamedUI(row->id, GetNode()->Parent(), GetNode());
  item = row;
  isLocked = SharedControl::IsLocked({item->unlockCond});
  UpdateUI();
}

void UIInteriorItemSlot::UpdateUI() {
  itemImage->SetSprite(item->showcaseSpr);
  // Comes after the sprite, whose size it takes over.
  itemImage->SetNativeSize();
  const Color tint = isLocked ? Color::Black() : Color::White();
  slotImage->SetColor(tint);
  itemImage->SetColor(tint);
  lockedMark->SetActive(isLocked);
}

void UIInteriorItemSlot::OnButtonBuy() {
  // The lock is tested first, so a locked piece explains its condition without asking for a
  // ticket.
  if (isLocked) return Toast(SharedControl::Instance->GetUnlockCondString({item->unlockCond}));
  if (!MenuLivingRoom::CheckTicket()) return;
  // Made before the event, because the preview screen reads the selected piece as it opens.
  MenuLivingRoom::MakePreviewInteriorItem(item);
  FsmEntity::SendEvent("INSTALL");
}

void MenuInstallFurniture::Describe(TypeBuilder<MenuInstallFurniture>& type) {
  using T = MenuInstallFurniture;
  type.Base<MenuImmediatly>();
  type.Fields<&T::slotItem, &T::interiorList>();
  type.Methods<&T::ScrollUpdate>();
}

void MenuInstallFurniture::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuInstallFurniture::UpdateUI() {
  interiorList.UpdateList(slotItem, static_cast<int>(InteriorItem::list.size()),
                          [](int index, Handle<UIInteriorItemSlot> slot) { slot->Init(InteriorItem::list[index]); });
}

void MenuInstallFurniture::OnBackEvent() { FsmEntity::SendEvent("BACK"); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
