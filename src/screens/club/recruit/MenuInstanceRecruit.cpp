/*
 * Presents the player whom the selected walker offers and carries out the one decision on him.
 * Opening loads the offer and pauses the walker, and OnDisabled undoes the pause. Hiring leaves
 * the menu up for its animation, so a further press closes it, while holding and declining close
 * at once.
 */
#include "screens/club/recruit/MenuInstanceRecruit.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/roster/ShortOfPlayers.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "economy/Wallet.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "people/crowd/PeopleEntityControl.h"
#include "screens/Paying.h"
#include "screens/cards/Ability.h"
#include "screens/club/ClubScreens.h"
#include "screens/club/recruit/Hiring.h"
#include "ui/transition/PauseGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Empty when the selected walker offers nobody.
Ref<Player> OfferedPlayer() {
  const Handle<PeopleEntityControl> walker = TycoonStateAD::selectedPeople;
  return walker && walker->people ? UserData::Instance->peopleEntryPlayer.GetOr(walker->people->uid) : nullptr;
}

}  // namespace

void MenuInstanceRecruit::Describe(TypeBuilder<MenuInstanceRecruit>& type) {
  using T = MenuInstanceRecruit;
  type.Base<MenuWithAnimator>();
  type.Fields<&T::slot, &T::hireCostText, &T::creditShopObj, &T::faceBG, &T::anim>();
  type.Methods<&T::OnButtonRecruit, &T::OnButtonHold, &T::OnButtonNo, &T::OnButtonClose>();
}

void MenuInstanceRecruit::Opening() {
  MenuWithAnimator::Opening();
  isDecisionEnd = false;
  Init(OfferedPlayer());
  holdsWalker = true;
  SharedControlAD::PauseSelectedPeople();
}

// A scene also enables and disables its menus without opening them.
void MenuInstanceRecruit::OnDisabled() {
  // Clearing the flag as it is read lets one Opening be matched by one resume, so a second disable
  // does not release a pause that this menu no longer holds.
  if (!std::exchange(holdsWalker, false)) return;
  PauseGame::Resume();
  SharedControlAD::ResumeSelectedPeople();
}

void MenuInstanceRecruit::Init(Ref<Player> offered) {
  player = std::move(offered);
  slot->Init(player, true);
  // The cost is kept from here on, so OnButtonRecruit charges the amount that was shown.
  hireCost = SharedControlSB::GetRecruitCost(player);
  hireCostText->SetText(Format("{0}\n{1}", Localization::Get("hire"), hireCost.ToString(true, true)));
  creditShopObj->SetActive(true);
  // A grade without a colour leaves the background as it was.
  if (const std::optional<Color> color = GradeColor(player->stats->origins)) faceBG->color = *color;
}

void MenuInstanceRecruit::OnButtonRecruit() {
  if (isDecisionEnd) return OnButtonClose();
  if (!Hiring::CheckRoom()) return;
  // A booked waiver skips Pay altogether. If neither goes through, the offer stays undecided and
  // the user can press again.
  if (!BookWaivedHire(hireCost) && !Pay(hireCost)) return;
  // From here on, No and the back event can no longer turn the hired player away; they only close.
  isDecisionEnd = true;
  SharedControlSB::RecruitPeopleFromField();
  anim->SetEnabled(true);
  anim->Play("recruit");
  creditShopObj->SetActive(false);
  Hiring::Announce(*player);
}

void MenuInstanceRecruit::OnButtonHold() {
  // After a decision this is null, so a repeated press cannot list the same player twice.
  if (const Ref<Player> kept = isDecisionEnd ? nullptr : OfferedPlayer()) {
    UserData::Instance->entryPlayer.push_back(kept);
    // He may come from the retired players, and must not stay there once he is a candidate.
    std::erase(UserData::Instance->retiredPlayers, kept);
  }
  // Holding ends the offer the same way as declining, which also marks the career modified. It
  // must come last, because it sets `isDecisionEnd`.
  OnButtonNo();
}

void MenuInstanceRecruit::OnButtonNo() {
  if (!std::exchange(isDecisionEnd, true)) {
    SharedControlSB::RecruitPeopleToNomalize();
    MarkCareerModified();
  }
  OnButtonClose();
}

// A press on the closing dialog must not reach the state that follows.
void MenuInstanceRecruit::OnButtonClose() {
  if (IsOpen()) FsmEntity::SendEvent("EXIT");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
