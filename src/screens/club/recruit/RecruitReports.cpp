/*
 * Fills the two screens shown after a hire. Init hands the hired player to the screen's card, and
 * the welcome report also puts the player's name into a localized sentence. Closing that report
 * can move the recruiting tutorial forward.
 */
#include "screens/club/recruit/RecruitReports.h"

#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "screens/club/ClubScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void ModalRecruitReport::Describe(TypeBuilder<ModalRecruitReport>& type) {
  type.Base<MenuWithAnimator>();
  type.Fields<&ModalRecruitReport::slot, &ModalRecruitReport::nameText>();
  type.Methods<&ModalRecruitReport::OnButtonClose>();
}

void ModalRecruitReport::Init(const Ref<Player>& player) {
  slot->Init(player, true);
  nameText->SetText(Format(Localization::Get("msg_recruitComplete"), player->uName()));
}

void ModalRecruitReport::Closing() {
  MenuWithAnimator::Closing();
  // The waitForOK step is tried first; if that call reports true, the roster size is not looked
  // at. Otherwise a club with at least kPositionCount players tries waitFor10Player.
  if (AdvanceTutorialIn("tutoRecruit.waitForOK")) return;
  if (std::ssize(OwnClub().allPlayer) >= kPositionCount) AdvanceTutorialIn("tutoRecruit.waitFor10Player");
}

void MenuFaRecruitResult::Describe(TypeBuilder<MenuFaRecruitResult>& type) {
  using T = MenuFaRecruitResult;
  type.Base<MenuWithAnimator>();
  type.Field<&T::slot>();
  type.Methods<&T::Init, &T::OnButtonClose>();
}

void MenuFaRecruitResult::Init(Ref<Player> hired) {
  player = std::move(hired);
  slot->Init(player, true);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
