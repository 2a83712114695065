/*
 * Shows a marker over each gift stand and turns a tap on one into an event for the state machine.
 * UIGiftStandFollow builds the markers when it is enabled, then keeps them and their coin labels
 * in place, using lists that share the stand's index. A marker listens for purchases while it is
 * enabled and answers only those of its own stand.
 */
#include "screens/giftshop/GiftStandMarkers.h"

#include "club/houses/GiftStands.h"
#include "core/fsm/FsmEntity.h"
#include "core/utility/NumberExtensions.h"
#include "core/utility/TransformExtension.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/club/ClubScreens.h"
#include "screens/giftshop/GiftCatalogueMenus.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIGiftShopStandSlot::Describe(TypeBuilder<UIGiftShopStandSlot>& type) {
  using T = UIGiftShopStandSlot;
  type.Base<Component>();
  type.Fields<&T::_stateTab, &T::_iItem, &T::_tBuyPrice, &T::_animator>();
  type.Methods<&T::OnButtonSelect>();
}

void UIGiftShopStandSlot::OnEnabled() {
  FieldActionGiftItemBuy::OnFieldActionGiftItemBuy.AddListener(this, &UIGiftShopStandSlot::ShowPurchase);
}

void UIGiftShopStandSlot::OnDisabled() {
  FieldActionGiftItemBuy::OnFieldActionGiftItemBuy.RemoveListener(this, &UIGiftShopStandSlot::ShowPurchase);
}

void UIGiftShopStandSlot::Init(int slotIndex) {
  _slotIndex = slotIndex;
  _itemVal = MenuGiftShop::GetItemValAt(slotIndex);
  UpdateUI();
}

void UIGiftShopStandSlot::UpdateUI() {
  _stateTab.Select(_itemVal ? 1 : 0);
  if (_itemVal) _iItem->SetSprite(_itemVal->Const()->showcaseSpr);
}

void UIGiftShopStandSlot::ShowPurchase(int standIndex, int price) {
  if (standIndex != _slotIndex) return;
  _tBuyPrice->SetText("<sprite=\"points\" name=coins>" + IntExtension::ToFormatted(price));
  _animator->Play("raise", 0, 0);
}

void UIGiftShopStandSlot::OnButtonSelect() {
  // Stored before the event is sent, since the stand's screens read it to learn which stand they
  // serve.
  MenuGiftShopStandManage::currentStandSlot = _slotIndex;
  const bool isFilled = GiftItemVal::IsValidate(_itemVal);
  if (TutorialManager::Instance()->GetFlag(isFilled ? "disableGiftSlotSelect" : "disableGiftBlankSlotSelect") > 0)
    return;
  AdvanceTutorialIn("tutoGift");
  FsmEntity::SendEvent(isFilled ? "SELECT" : "MANAGE");
}

void UIGiftStandFollow::Describe(TypeBuilder<UIGiftStandFollow>& type) {
  using T = UIGiftStandFollow;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::giftPopupPrefab, &T::giftPopupAnchor, &T::giftCoinPopupAnchor, &T::coinOffset>();
}

void UIGiftStandFollow::DoOnEnable() {
  giftPopupAnchorObj = giftPopupAnchor;
  giftCoinPopupAnchorObj = giftCoinPopupAnchor;
  // Keeps PlaceMarkers away from the lists until Init has rebuilt them.
  isInited = false;
  Init();
}

void UIGiftStandFollow::Init() {
  TransformExtension::ClearImmediate(giftPopupAnchor);
  // The coin nodes were moved out of their markers, so clearing the markers' anchor alone would
  // leave them behind.
  TransformExtension::ClearImmediate(giftCoinPopupAnchor);
  giftUIRect.clear();
  giftCoinUIRect.clear();
  giftPosition = MarkerGiftStand::GetStandsPos();
  for (int stand = 0; stand < std::ssize(giftPosition); ++stand) {
    // The callback has to run before AddMarker returns: it refers to the loop's variables, and the
    // line after the call takes the node that it pushed.
    giftUIRect.push_back(AddMarker(giftPopupPrefab, giftPopupAnchor, [&](UIGiftShopStandSlot& marker) {
      marker.Init(stand);
      giftCoinUIRect.push_back(marker._animator->GetNode());
    }));
    giftCoinUIRect.back()->SetParent(giftCoinPopupAnchor, false);
  }
  isInited = true;
}

void UIGiftStandFollow::PlaceMarkers() {
  if (!isInited) return;
  // Markers come first, because the coins are placed from them: a marker at (100, 40) with an
  // offset of (0, 30) puts its coin at (100, 70).
  Place(giftUIRect, giftPosition);
  for (size_t i = 0; i < giftUIRect.size(); ++i) {
    giftCoinUIRect[i]->SetAnchoredPosition(giftUIRect[i]->AnchoredPosition() + coinOffset);
  }
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
