/*
 * Holds what the media pages share: the tab bar, the list of candidates, the picked faces and the
 * closing verdict. The picks live in MenuMedia rather than in the pages, so a page draws from them
 * and redraws when they change. ShowCandidates builds the rows, while ShowCast refreshes the
 * faces, the marks on those rows and the cut-scene.
 */
#include "screens/media/MediaMenu.h"

#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"
#include "people/TycoonStateAD.h"
#include "screens/cutscene/TimelineComp.h"
#include "ui/modal/MenuModal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuMediaTop::Describe(TypeBuilder<MenuMediaTop>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuMediaTop::stateTab>();
  type.Methods<&MenuMediaTop::OnButtonTab>();
}

void MenuMediaTop::Opening() {
  MenuImmediatly::Opening();
  stateTab.Select(MenuMedia::stateNum);
}

void MenuMediaTop::OnButtonTab(int n) {
  // Stored before the event, so that its handlers already see the new tab.
  MenuMedia::stateNum = n;
  stateTab.Select(n);
  FsmEntity::SendEvent("SELECT_TAB");
}

void MediaMenu::Describe(TypeBuilder<MediaMenu>& type) {
  type.Base<ImmediateMenu>();
  type.Fields<&MediaMenu::slotPrafab, &MediaMenu::playerList, &MediaMenu::stateTab>();
  type.Methods<&MediaMenu::OnScrollUpdate>();
}

std::string MediaMenu::FansLine(int64_t fans) { return Format("\n <sprite=\"points\" name=fan> + {0:n0}", fans); }

void MediaMenu::ShowVerdict(const std::string& title, const std::string& message, int grade, Action onClose) {
  constexpr int kWorstVerdict = 5;
  // Likes grow with the grade while dislikes stay level. Grade 3 draws likes from 4000 to 4300 and
  // the caption "mediaResult2"; grade 1 stays below the dislikes with 2000 to 2100.
  const int likes = Random::Range(1000 * grade + 1000, 1100 * grade + 1000);
  const int dislikes = Random::Range(2200, 2400);
  OpenModal("modalFan", {.contents = glm::ivec2(likes, dislikes),
                         .title = title,
                         .message = message,
                         .yesCaption = Localization::Get(Format("mediaResult{0}", kWorstVerdict - grade)),
                         .yesCallback = onClose,
                         .noCallback = onClose});
}

void MediaMenu::UpdateMarks() {
  // Rows keep their players; only the marks are asked for again, which is cheaper than rebuilding
  // the list.
  for (const Handle<Node> row : playerList.transList) row->GetComponent<MediaPlayerSlot>()->UpdateMark();
}

void MediaCastMenu::Describe(TypeBuilder<MediaCastMenu>& type) {
  type.Base<MediaMenu>();
  type.Fields<&MediaCastMenu::selectedFace, &MediaCastMenu::timeline>();
}

void MediaCastMenu::Preselect(std::span<Ref<Player>> places, const PlayerList& candidates) {
  // Picks made earlier are kept, and with no candidates the places stay empty.
  if (CountPlayers(places) == 0 && !candidates.empty()) places.front() = candidates.front();
}

void MediaCastMenu::Celebrate(Cast cast) {
  for (const char* sound : {"clap", "yeahM", "yeahF"}) Audio::PlayOneShot(sound);
  for (const Ref<Player>& player : cast) {
    // Places may be empty, so each is checked before its player is announced.
    if (player) TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(player);
  }
}

void MediaCastMenu::ShowCandidates(const PlayerList& candidates) {
  playerList.UpdateList(slotPrafab, std::ssize(candidates),
                        [&](int i, Handle<MediaPlayerSlot> row) { row->Init(candidates[i]); });
}

void MediaCastMenu::ShowCast(Cast cast) {
  // The flag serves as the tab index: 0 for nobody, 1 for someone.
  stateTab.Select(CountPlayers(cast) > 0);
  for (size_t i = 0; i < cast.size(); ++i) {
    // The page needs a face for each place of the cast, or at() throws.
    TextureImage& face = *selectedFace.at(i);
    face.GetNode()->SetActive(static_cast<bool>(cast[i]));
    if (cast[i]) ShowPortrait(face, cast[i]->uid, cast[i]->appearance);
  }
  UpdateMarks();
  // Empty places are passed on too, so each player keeps the index of his place.
  timeline->Init({cast.begin(), cast.end()});
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
