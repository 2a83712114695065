/*
 * Shows the squad as a horizontal strip with one slot per player. Opening matches the number of
 * slots to the roster, refills them in roster order and then sizes the scroll area. A tap goes
 * through ChoosePlayer, which sets the selection and the index before it sends SELECT.
 */
#include "screens/players/MenuSelectChar.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "engine/text/Label.h"
#include "people/TycoonStateAD.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/players/MenuCharInfo.h"
#include "ui/lists/ScrollIndicator.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void ChoosePlayer(const Ref<Player>& player) {
  TycoonStateAD::SetSelectedPlayer(player);
  MenuCharInfo::selectedPlayerIndex = RosterIndexOf(player);
  FsmEntity::SendEvent("SELECT");
}

void UISelectCharSlot::Describe(TypeBuilder<UISelectCharSlot>& type) {
  using T = UISelectCharSlot;
  type.Base<Component>();
  type.Fields<&T::slot, &T::nameText, &T::posText, &T::condText>();
  type.Methods<&T::OnButtonSelect>();
}

void UISelectCharSlot::Init(Ref<Player> shown, Handle<Node> textAnchor, Handle<Node> imageAnchor) {
  player = std::move(shown);
  slot->Init(player, true);
  // The labels leave the slot's own node here, so they no longer go away with it; OnDestroyed has
  // to remove them.
  nameText->GetNode()->SetParent(textAnchor);
  posText->GetNode()->SetParent(textAnchor);
  condText->GetNode()->SetParent(imageAnchor);
}

void UISelectCharSlot::OnDestroyed() {
  for (const Handle<Label>& text : {nameText, posText, condText}) {
    // Skips a handle that is empty, so a slot with a missing label can still be destroyed.
    if (text) text->GetNode()->Destroy();
  }
}

void MenuSelectChar::Describe(TypeBuilder<MenuSelectChar>& type) {
  using T = MenuSelectChar;
  type.Base<MenuImmediatly>();
  type.Fields<&T::charPrefab, &T::scrollIndicator, &T::contentsRect, &T::uiRect, &T::imgRect, &T::charRect, &T::startX,
              &T::charInterval, &T::clothModeTab>();
  type.Methods<&T::OnButtonChangeMode, &T::OnButtonModeChange>();
}

void MenuSelectChar::Opening() {
  PlayerShowcaseEntityOutfit::tempApperance = nullptr;
  MenuImmediatly::Opening();
  clothModeTab->Select(TycoonStateAD::outfitState.Value());

  const PlayerList& roster = Roster();
  while (compList.size() < roster.size()) AddSlot();
  // Slots are reused between openings. After a drop from seven players to five, the last two are
  // destroyed and the first five refilled.
  for (; compList.size() > roster.size(); compList.pop_back()) compList.back()->GetNode()->Destroy();
  for (size_t i = 0; i < roster.size(); ++i) compList[i]->Init(roster[i], uiRect, imgRect);

  // Leaves startX free at both ends. Five players with the default values need 300 * 2 + 200 * 4 =
  // 1400.
  contentsRect->SetSize({startX * 2 + charInterval * (std::ssize(roster) - 1), contentsRect->Size().y});
  scrollIndicator->Init();
  scrollIndicator->UpdateScrollSideArrow();
}

void MenuSelectChar::AddSlot() {
  const Handle<UISelectCharSlot> slot = Instantiate(charPrefab, charRect);
  // Uses the size before push_back, so the first slot lands at 300 and the third at 300 + 2 * 200
  // = 700.
  slot->GetNode()->SetAnchoredPosition({startX + compList.size() * charInterval, 0});
  slot->SetActive(true);
  compList.push_back(slot);
}

void MenuSelectChar::OnButtonChangeMode() {
  UICharacterSlot::ToggleOutfit();
  clothModeTab->Select(TycoonStateAD::outfitState.Value());
}

void MenuSelectChar::OnButtonModeChange() { MenuCharInfo::SwitchList(MenuCharInfo::kTable); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
