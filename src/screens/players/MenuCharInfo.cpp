/*
 * Drives the detail views of the selected player. Opening a view calls the virtual UpdateUI, so a
 * derived view redraws through its own override, which calls RosterView's to set player and the
 * arrows. A redraw asks SelectedPlayer() anew, so stepping through the roster only has to change
 * that selection and redraw. Which view comes next depends on MenuCharInfo's static state: the tab
 * bar stores a number there and sends SELECT_TAB, and BranchDetailMode turns the stored number
 * into an event.
 */
#include "screens/players/MenuCharInfo.h"

#include "club/SharedControlSB.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/controls/Slider.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/shop/UISelectedItem.h"
#include "ui/modal/MenuModal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void PlayerView::Describe(TypeBuilder<PlayerView>& type) {
  type.Base<ImmediateMenu>();
  type.Field<&PlayerView::slot>();
}

void PlayerView::Opening() {
  ImmediateMenu::Opening();
  UpdateUI();
}

void PlayerView::UpdateUI() { slot->Init(SelectedPlayer(), false); }

void RosterView::Describe(TypeBuilder<RosterView>& type) {
  using T = RosterView;
  type.Base<PlayerView>();
  type.Fields<&T::nextBtn, &T::prevBtn>();
  type.Methods<&T::OnButtonNext, &T::OnButtonPrev>();
}

void RosterView::UpdateUI() {
  player = SelectedPlayer();
  const int index = RosterIndexOf(player);
  prevBtn->SetActive(index > 0);
  // std::ssize is signed, so an empty roster gives -1 here instead of wrapping to a huge number.
  // With three players, index 0 hides only the previous arrow and index 2 only the next one.
  nextBtn->SetActive(index < std::ssize(Roster()) - 1);
  slot->Init(player, true);
}

// Does no wrapping: at() throws for a position outside the roster, so this relies on UpdateUI
// hiding the arrow at either end. The closing UpdateUI is virtual and redraws the whole derived
// view, sliders or records included.
void RosterView::Step(int direction) {
  TycoonStateAD::SetSelectedPlayer(Roster().at(RosterIndexOf(SelectedPlayer()) + direction));
  UpdateUI();
}

void MenuCharInfo::Describe(TypeBuilder<MenuCharInfo>& type) {
  type.Base<RosterView>();
  type.OptionalFields<&MenuCharInfo::hobbyText, &MenuCharInfo::specialListText, &MenuCharInfo::playtimeText>();
  type.Methods<&MenuCharInfo::BranchListMode, &MenuCharInfo::BranchDetailMode>();
}

void MenuCharInfo::BranchListMode() { FsmEntity::SendEvent(listState == kCarousel ? "CHAR_MODE" : "LIST_MODE"); }

void MenuCharInfo::BranchDetailMode() {
  constexpr std::array kEvents{"CHAR_INFO", "CHAR_STAT_WEIGHT", "CHAR_RECORD", "CHAR_INVENTORY", "CHAR_SHOP"};
  // A state outside the table sends no event at all. The order of kEvents must match the tab
  // numbers: tab 2 sends CHAR_RECORD.
  if (detailState >= 0 && detailState < std::ssize(kEvents)) FsmEntity::SendEvent(kEvents[detailState]);
}

void MenuCharInfo::SwitchList(int form) {
  // Stored before the event goes out, because BranchListMode picks its answer from listState.
  listState = form;
  FsmEntity::SendEvent("SELECT_TAB");
}

void MenuCharInfoBottom::Describe(TypeBuilder<MenuCharInfoBottom>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuCharInfoBottom::stateTab>();
  type.Methods<&MenuCharInfoBottom::OnButtonTab>();
}

void MenuCharInfoBottom::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuCharInfoBottom::UpdateUI() { stateTab->Select(MenuCharInfo::detailState); }

void MenuCharInfoBottom::OnButtonTab(int num) {
  // Written before the event for the same reason: BranchDetailMode reads it.
  MenuCharInfo::detailState = num;
  UpdateUI();
  FsmEntity::SendEvent("SELECT_TAB");
}

void MenuCharPlane::Describe(TypeBuilder<MenuCharPlane>& type) {
  using T = MenuCharPlane;
  type.Base<RosterView>();
  type.Fields<&T::statCondSlider, &T::statPowSlider, &T::statAgiSlider, &T::statCtrSlider, &T::statChmdSlider>();
  type.Methods<&T::UpdateSlierCond, &T::UpdateSlierPow, &T::UpdateSlierAgi, &T::UpdateSlierCtr, &T::UpdateSlierChm,
               &T::OnButtonStatReset>();
}

void MenuCharPlane::UpdateUI() {
  // Has to come first, since it sets the player whose weights are read next.
  RosterView::UpdateUI();
  const Character::StatWeight& weight = *player->statWeight;
  statCondSlider->SetValueSilently(weight.cond);
  statPowSlider->SetValueSilently(weight.pow);
  statAgiSlider->SetValueSilently(weight.agi);
  statCtrSlider->SetValueSilently(weight.ctr);
  statChmdSlider->SetValueSilently(weight.chm);
}

void MenuCharPlane::OnButtonStatReset() {
  SharedControl::Instance->SetDataModifiedFlag(true);
  // Replaces the whole weight object with a default-constructed one. The slider handlers reach the
  // weights through player->statWeight, so later changes land in the new object.
  player->statWeight = MakeRef<Character::StatWeight>();
  UpdateUI();
}

void MenuCharRecord::Describe(TypeBuilder<MenuCharRecord>& type) {
  using T = MenuCharRecord;
  type.Base<RosterView>();
  type.Fields<&T::recordText, &T::contentsRect, &T::margin, &T::retireButton>();
  type.Methods<&T::OnButtonFirePlayer>();
}

void MenuCharRecord::Init() {
  player = SelectedPlayer();
  record = player->record;
}

void MenuCharRecord::UpdateUI() {
  constexpr int kLastCareerPhase = 4;
  // Sets player and record together from the current selection, so after a step through the roster
  // the record belongs to the new player.
  Init();
  RosterView::UpdateUI();
  ShowRecords(*this, *player, 1);
  retireButton->SetActive(player->GetPeakState() >= kLastCareerPhase);
}

void MenuCharRecord::OnButtonFirePlayer() {
  constexpr size_t kSmallestSquad = 5;
  const std::string title = Localization::Get("firePlayer");
  // With five players firing is refused; with six it is offered and leaves five.
  if (Roster().size() <= kSmallestSquad) {
    OpenModal("modalSimple",
              {.title = title, .message = Localization::Get("noMoreFire"), .yesCaption = Localization::Get("ok")});
    return;
  }
  // Nothing is fired here; that happens only in ActionFirePlayer, which the yes button calls.
  OpenModal("modal", {.title = title,
                      .message = Format("{0}\n{1}", player->uName(), Localization::Get("firePlayerDesc")),
                      .yesCaption = Localization::Get("yes"),
                      .noCaption = Localization::Get("no"),
                      .yesCallback = Bind(this, &MenuCharRecord::ActionFirePlayer)});
}

void MenuCharRecord::ActionFirePlayer() {
  // Takes the selection at the moment of the answer, not the player stored when the view was
  // drawn.
  SharedControlSB::FiringPlayer(SelectedPlayer());
  FsmEntity::SendEvent("BACK");
}

void MenuCharEquip::Opening() {
  PlayerView::Opening();
  // This state is static and PlayerPopup sets it too, so it is set again on each opening.
  UIInventorySelectedItem::inventoryActionState.SetValue(UISelectedItem::kOnPlayer);
}

void MenuCharShop::Opening() {
  PlayerView::Opening();
  UIShopSelectedItem::shopActionState.SetValue(UISelectedItem::kOnPlayer);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
