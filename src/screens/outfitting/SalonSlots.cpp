/*
 * Carries out trying on and buying a hairstyle. A style slot sets the selected item and puts a
 * copy of it into the shared tempApperance, from which TryOnHair reads it back; events let the
 * rest of the salon follow. UISelectedHairInfo listens for the selection and shows its price.
 * Buying runs through the refusals first, then PayTicket takes a ticket and GiveStyle hands the
 * style over.
 */
#include "screens/outfitting/SalonSlots.h"

#include "club/career/UserData.h"
#include "core/audio/Audio.h"
#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "people/SharedControlAD.h"
#include "people/TycoonStateAD.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "people/shop/ItemUse.h"
#include "people/shop/UIItemSlot.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/outfitting/MenuHairSelect.h"
#include "ui/modal/MenuModal.h"
#include "ui/toast/Toast.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using State = TycoonStateAD;

void MatchTryOnColor(const Character& player) {
  // The style on trial takes on the player's present colour. With nothing on trial, or no valid
  // hair to copy from, nothing changes.
  if (TryOnHair() && ItemVal::IsValid(player.appearance->hair)) TryOnHair()->color = player.appearance->hair->color;
}

// A tutorial's style is free.
bool PayTicket() {
  // This returns before the count is read, so a tutorial works with 0 tickets and takes none.
  if (TutorialManager::Instance()->IsInTutorial()) return true;
  ObservableInt& tickets = UserData::Instance->hairTicket;
  // With 1 ticket the purchase goes through and leaves 0; with 0 it is refused and the count stays
  // untouched.
  if (tickets.Value() < 1) return false;
  tickets.SetValue(tickets.Value() - 1);
  return true;
}

void GiveStyle(Ref<Character> player, Ref<ItemVal> hair) {
  SharedControlAD::Instance->UserItemOfHairShop(TycoonState::Instance->selectedHouse, player, hair);
  // A colour picked during the try-on exists only on the trial copy, so it is carried over to the
  // player's hair once the style has been handed over.
  if (TryOnHair()) player->appearance->hair->color = TryOnHair()->color;
  MenuHairSelect::Instance->OnHairListChange.Raise();
  // A purchase can leave the selected item invalid without any change of selection, so the
  // listeners are told here to clear their marks and price.
  if (!ItemVal::IsValid(State::SelectedHairItem())) State::OnSelectedHairItemChange.Raise(nullptr);
  SharedControl::Instance->SetDataModifiedFlag(true);
  Audio::PlayOneShot("equip");
  OpenModal("modalIcon", {.contents = hair->Const()->showcaseSpr,
                          .title = Localization::Get("purchase"),
                          .message = Localization::Get("buyItem"),
                          .yesCaption = Localization::Get("ok")});
}

}  // namespace

Ref<ItemVal> TryOnHair() {
  const Ref<ItemVal> hair = PlayerShowcaseEntityOutfit::GetPreviewItem(ItemType::Hair);
  // An invalid item is turned into null, so callers need only a plain null test.
  return ItemVal::IsValid(hair) ? hair : nullptr;
}

void UIHairSelectSlot::Describe(TypeBuilder<UIHairSelectSlot>& type) {
  using T = UIHairSelectSlot;
  type.Base<Component>();
  type.Fields<&T::showcaseImg, &T::numText, &T::genderImage, &T::lockMark>();
  type.Methods<&T::OnButtonSelect>();
}

void UIHairSelectSlot::Init(Ref<ItemVal> val) {
  _val = std::move(val);
  UpdateUI();
}

void UIHairSelectSlot::UpdateUI() {
  const Item& row = *_val->Const();
  showcaseImg->SetSprite(row.showcaseSpr);
  showcaseImg->SetNativeSize();
  ShowLock(row, *showcaseImg, *lockMark);
  genderImage.targetImg->SetActive(row.genderType != Item::kUnisex);
  genderImage.Select(row.genderType);
  numText->SetText(std::to_string(_val->quantity));
}

void UIHairSelectSlot::OnButtonSelect() {
  // Pressing a locked style also clears the selection that was there before.
  if (RefuseLocked(*_val)) return State::SetSelectedHairItem(nullptr);
  const Ref<Character> player = State::SelectedPlayer();
  // A second press on the selected style takes it off again.
  if (_val == State::SelectedHairItem()) {
    State::SetSelectedHairItem(nullptr);
    PlayerShowcaseEntityOutfit::tempApperance = nullptr;
  } else {
    // The style is selected before the player is looked at, so its price shows even when no one is
    // selected or the gender does not fit; only the try-on is skipped then.
    State::SetSelectedHairItem(_val);
    if (!player || RefuseOtherGender(*_val, *player)) return;
    const Handle<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial->IsInTutorialState("tutoBeauty.beautyHairSelect")) tutorial->NextTutorial();
    PlayerShowcaseEntityOutfit::tempApperance = MakeRef<Appearance>();
    // A new item is made for the trial, so the colour picker writes to it and not to the one in
    // the house's list.
    PlayerShowcaseEntityOutfit::tempApperance->hair = MakeRef<ItemVal>(_val, ItemVal::kSameQuantity);
    // This reads the style through TryOnHair, so tempApperance must be filled by now.
    MatchTryOnColor(*player);
  }
  // Raised for putting a style on and for taking it off, since the figure changes in both cases.
  if (player) State::OnItemEquipmentChangeToPlayer.Raise(player);
}

void UIHairSelectPlayerSlot::Describe(TypeBuilder<UIHairSelectPlayerSlot>& type) {
  using T = UIHairSelectPlayerSlot;
  type.Base<Component>();
  type.Field<&T::slot>();
  type.Methods<&T::OnButtonSelect, &T::OnButtonDetail>();
}

void UIHairSelectPlayerSlot::Init(Ref<Player> player) {
  _player = std::move(player);
  slot->Init(_player, false);
}

void UIHairSelectPlayerSlot::OnButtonSelect() {
  // In this tutorial state the player cannot be changed, and pressing the selected player again
  // does nothing.
  if (TutorialManager::Instance()->IsInTutorialState("tutoBeauty") || State::SelectedPlayer() == _player) return;
  // The colour is matched before the selection changes, so listeners to the change find the trial
  // style already in the new player's colour.
  MatchTryOnColor(*_player);
  State::SetSelectedPlayer(_player);
}

void UIHairSelectPlayerSlot::OnButtonDetail() {
  // The detail view starts from the player's own hair, so the selected style and the try-on both
  // go.
  State::SetSelectedHairItem(nullptr);
  PlayerShowcaseEntityOutfit::tempApperance = nullptr;
  if (State::SelectedPlayer() != _player) State::SetSelectedPlayer(_player);
  // This comes last, because the menu's listener fills the card from the selected player.
  MenuHairSelect::Instance->playerViewMode.SetValue(true);
}

void UISelectedHairInfo::Describe(TypeBuilder<UISelectedHairInfo>& type) {
  using T = UISelectedHairInfo;
  type.Base<Component>();
  type.Fields<&T::hairCost, &T::stateTab, &T::restyleLabel>();
  type.Methods<&T::OnButtonBuy>();
}

void UISelectedHairInfo::OnEnabled() {
  // The old selection is cleared before subscribing, and the handler is then called once by hand
  // to show the empty state.
  State::SetSelectedHairItem(nullptr);
  State::OnSelectedHairItemChange.AddListener(this, &UISelectedHairInfo::OnSelectedHairChange);
  OnSelectedHairChange(State::SelectedHairItem());
}

void UISelectedHairInfo::OnDisabled() { State::OnSelectedHairItemChange.RemoveListenersOf(this); }

void UISelectedHairInfo::OnSelectedHairChange(Ref<ItemVal> item) {
  _hair = std::move(item);
  stateTab.Select(ItemVal::IsValid(_hair) ? 0 : 1);
  // The price is taken only from a valid item; otherwise the tab hides the matter and the old cost
  // stays in the field.
  if (ItemVal::IsValid(_hair)) hairCost.SetCost(PriceOf(*_hair));
  // The label is optional. Its key is chosen again at each change of selection, so the wording
  // follows the start or end of a tutorial.
  if (restyleLabel) {
    restyleLabel->key = TutorialManager::Instance()->IsInTutorial() ? "salonRestyleFree" : "salonRestyle";
    restyleLabel->OnLocalize();
  }
}

void UISelectedHairInfo::OnButtonBuy() {
  if (!ItemVal::IsValid(_hair)) return;
  const Ref<Character> player = State::SelectedPlayer();
  if (!player) return ToastRefusal("selectPlayerFirst");
  if (RefuseOtherGender(*_hair, *player)) return;
  if (WearsSameItem(player, _hair)) return ToastRefusal("alreadyHasHair");
  // Payment comes after all the other refusals, so a purchase turned down for gender or for hair
  // already worn costs no ticket.
  if (!PayTicket()) return ToastRefusal("getHairTicket");
  GiveStyle(player, _hair);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
