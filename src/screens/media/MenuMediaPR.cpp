/*
 * Runs the press page, where the user pays for each picked player and wins fans. The picks are
 * shared in MenuMedia, and each change comes back through the listener to redraw the cast and the
 * price. Posting checks the cast, takes the money, applies the result and empties the places
 * before the verdict appears.
 */
#include "screens/media/MenuMediaPR.h"

#include "club/SharedControlSB.h"
#include "core/audio/Audio.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"
#include "screens/Paying.h"
#include "screens/club/ClubScreens.h"
#include "screens/comparison/ClubLabels.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuMediaPR::Describe(TypeBuilder<MenuMediaPR>& type) {
  using T = MenuMediaPR;
  type.Base<MenuOf>();
  type.Fields<&T::teamImg, &T::cost>();
  type.Methods<&T::OnButtonPost, &T::OnButtonRemoveAt, &T::OnButtonCancel>();
}

void MenuMediaPR::Opening() {
  MenuOf::Opening();
  mediaPr = MediaPR::list.at(0);
  // The places are filled before the listener is added, so the first drawing is the explicit one
  // below.
  Preselect(MenuMedia::prSelectedPlayer, SharedControlSB::MakePrPlayerList());
  UpdateList();
  UpdateSelection();
  MenuMedia::OnPrSelectedChange.AddListener(this, &MenuMediaPR::UpdateSelection);
}

void MenuMediaPR::OnDisabled() { MenuMedia::OnPrSelectedChange.RemoveListenersOf(this); }

void MenuMediaPR::UpdateList() {
  const PlayerList candidates = SharedControlSB::MakePrPlayerList();
  // Comes before the rows are built, since they take their marks from the selection.
  MenuMedia::CheckPrList(candidates);
  ShowCandidates(candidates);
}

void MenuMediaPR::UpdateSelection() {
  ShowCast(MenuMedia::prSelectedPlayer);
  ShowClubLogo(teamImg, OwnClub().id);
  cost.SetCost(Price());
}

Cost MenuMediaPR::Price() const {
  // Nobody picked costs nothing; at 200 a head, three players cost 600.
  return mediaPr->costPerPlayer * static_cast<float>(CountPlayers(MenuMedia::prSelectedPlayer));
}

void MenuMediaPR::OnButtonPost() {
  // A copy, so the cast does not depend on the shared places, which are emptied further down.
  const auto cast = MenuMedia::prSelectedPlayer;
  // The count comes first, so an empty cast is never charged. A failed payment ends here with the
  // picks untouched.
  if (CountPlayers(cast) == 0 || !PayOrWaiveInTutorial(Price())) return;
  // Grade 0 of the selected house gives 1, so the bonus never reduces the fans to nothing.
  const int multiplier = TycoonState::Instance->selectedHouse->Const()->grade + 1;
  const MediaResult result = MeetThePress(cast, *mediaPr, multiplier);
  Celebrate(cast);
  OnButtonCancel();
  Audio::PlayOneShot("notice");
  ShowVerdict(
      Localization::Get("mediaActTitle"),
      Format("\n <sprite=\"points\" name=fan> + {0:n0}\nx{1} ({2})", static_cast<float>(result.fansWon) / multiplier,
             multiplier, Localization::Get("mediaCenterBonus")),
      result.grade);
  // The rows are made anew, as the candidates may differ after the event.
  UpdateList();
}

void MenuMediaPR::OnButtonRemoveAt(int slotNum) {
  // At this step of the tutorial the picks must stay as they are.
  if (TutorialManager::Instance()->IsInTutorialState("tutoMedia.mediaConfirm")) return;
  if (const Ref<Player> player = MenuMedia::prSelectedPlayer.at(slotNum)) MenuMedia::RemovePrPlayerSlot(player);
}

// Lets all players go but sends no event, so the page stays open. Posting uses it too.
void MenuMediaPR::OnButtonCancel() {
  MenuMedia::prSelectedPlayer = {};
  MenuMedia::OnPrSelectedChange.Raise();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
