/*
 * Runs the players' side of the item shop as two menus that take each other's place: a list of
 * unfolding rows, and one player in detail. ShowDetail swaps them and records the choice in
 * ShopState. Rows write the selection to TycoonStateAD, whose change event moves the list's mark.
 * Whether a row is unfolded is kept by uid in a static map and not in the row, so it survives the
 * list being filled again.
 */
#include "screens/outfitting/MenuShopSelectedPlayer.h"

#include "club/state/ShopState.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/TycoonStateAD.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "screens/cards/UIPlayerSlot.h"
#include "ui/menu/MenuManager.h"
#include "ui/tabs/Tab.h"
#include "ui/transition/Markers.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kOrthographic = 0, kPerspective = 1;

void ShowDetail(bool inDetail) {
  constexpr const char *kDetail = "MenuShopPlayerDetail", *kList = "MenuShopSelectedPlayer";
  // Set before the menus change, so that code reading the state while they open or close finds the
  // new mode.
  ShopState::playerDetailState.SetValue(inDetail);
  MenuManager::Instance->CloseMenu(inDetail ? kList : kDetail);
  MenuManager::Instance->OpenMenu(inDetail ? kDetail : kList);
}

}  // namespace

void UISelectPlayerInfoSlot::Describe(TypeBuilder<UISelectPlayerInfoSlot>& type) {
  using T = UISelectPlayerInfoSlot;
  type.Base<Component>();
  type.Fields<&T::slot, &T::rect, &T::detailObj, &T::modeStatTab, &T::simpleSize, &T::fullSize>();
  type.Methods<&T::OnButtonModeChange, &T::OnButtonSelect, &T::OnButtonDetail>();
}

void UISelectPlayerInfoSlot::Init(Ref<Player> shown) {
  player = std::move(shown);
  slot->Init(player, false);
  UpdateMode();
}

bool UISelectPlayerInfoSlot::IsExpanded() const { return MenuShopSelectedPlayer::detailMode.GetOr(player->uid); }

void UISelectPlayerInfoSlot::UpdateMode() {
  // Only the height changes, between simpleSize and fullSize; the width stays.
  rect->SetSize({rect->Size().x, GetHeigh()});
  detailObj->SetActive(IsExpanded());
  modeStatTab->Select(IsExpanded() ? 0 : 1);
}

void UISelectPlayerInfoSlot::OnButtonModeChange() {
  // The map has to be written first, since UpdateMode, GetHeigh and the mark all read the state
  // back from it.
  MenuShopSelectedPlayer::detailMode.Set(player->uid, !IsExpanded());
  UpdateMode();
  OnButtonSelect();
  // The row has a new height, so the list and the mark are updated even if this player was already
  // selected and the mark need not move.
  menu->UpdateUI();
}

void UISelectPlayerInfoSlot::OnButtonSelect() { TycoonStateAD::SetSelectedPlayer(player); }

void UISelectPlayerInfoSlot::OnButtonDetail() {
  OnButtonSelect();
  // Both item selections and the try-on are dropped before the detail opens, so that the figure
  // starts without anything left over from earlier browsing.
  TycoonStateAD::SetShopSelectedItem(nullptr);
  TycoonStateAD::SetInventorySelectedItem(nullptr);
  PlayerShowcaseEntityOutfit::tempApperance = nullptr;
  ShowDetail(true);
}

void MenuShopSelectedPlayer::Describe(TypeBuilder<MenuShopSelectedPlayer>& type) {
  using T = MenuShopSelectedPlayer;
  type.Base<MenuImmediatly>();
  type.Fields<&T::slotPrefab, &T::charList>();
  type.Methods<&T::OnScrollUpdate>();
}

void MenuShopSelectedPlayer::Opening() {
  MenuImmediatly::Opening();
  TycoonStateAD::OnSelectedPlayerChange.AddListener(this, &MenuShopSelectedPlayer::OnPlayerChange);
  UpdateUI();
}

void MenuShopSelectedPlayer::OnDisabled() { TycoonStateAD::OnSelectedPlayerChange.RemoveListenersOf(this); }

void MenuShopSelectedPlayer::UpdateUI() {
  charList.UpdateList(slotPrefab, std::ssize(Roster()), [this](int i, Handle<UISelectPlayerInfoSlot> row) {
    // The row calls back through this pointer when it is unfolded, so it needs its menu as well as
    // its player.
    row->menu = this;
    row->Init(Roster()[i]);
  });
  UpdateSelectMark();
}

void MenuShopSelectedPlayer::UpdateSelectMark() {
  // With no one selected, the mark is left as it is.
  if (!SelectedPlayer()) return;
  const auto fitMark = [mark = charList.selectMark](Handle<UISelectPlayerInfoSlot> row) {
    // The mark keeps its width and takes the height of the row it lies on, folded or unfolded.
    mark->SetSize({mark->Size().x, row->GetHeigh()});
  };
  charList.UpdateSelectMark<UISelectPlayerInfoSlot>(RosterIndexOf(SelectedPlayer()), fitMark);
}

void MenuShopPlayerDetail::Describe(TypeBuilder<MenuShopPlayerDetail>& type) {
  type.Base<PlayerView>();
  type.Methods<&MenuShopPlayerDetail::OnButtonBack>();
}

void MenuShopPlayerDetail::Opening() {
  // The camera changes before the base class opens the view, and OnDisabled changes it back
  // however the menu is closed.
  MarkerUICamera::ChangeMode(kPerspective);
  PlayerView::Opening();
}

void MenuShopPlayerDetail::OnDisabled() { MarkerUICamera::ChangeMode(kOrthographic); }

void MenuShopPlayerDetail::OnButtonBack() { ShowDetail(false); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
