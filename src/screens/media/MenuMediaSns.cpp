/*
 * Offers the selected player a post and carries it out. Opening the menu and each change event of
 * MenuMedia's selection lead to UpdateSelection, which fills the card, the date, the text and the
 * still. Posting runs MakePost, takes the player out of MenuMedia's list and shows the verdict.
 * The verdict's callback is the cancel button's own handler, so both ways out share one exit.
 */
#include "screens/media/MenuMediaSns.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "economy/ads/RewardAds.h"
#include "engine/animation/timeline/TimelinePlayer.h"
#include "engine/base/Format.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "screens/cutscene/Still.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kMessageCount = 5;

// The elapsed counters start from zero, so each gets one added: month 0, day 4, year 1 reads as
// month 1, day 5, year 2, each number followed by its localized word.
std::string Today() {
  const UserData& career = *UserData::Instance;
  return Format("{0}{1} {2}{3} {4}{5}", career.GetElapsedMonth() + 1, Localization::Get("month"),
                career.GetElapsedDay() + 1, Localization::Get("day"), career.GetElapsedYear() + 1,
                Localization::Get("year"));
}

}  // namespace

void MenuMediaSns::Describe(TypeBuilder<MenuMediaSns>& type) {
  using T = MenuMediaSns;
  type.Base<MenuOf>();
  type.Fields<&T::selectSlot, &T::dateText, &T::postText, &T::animPD, &T::showcasePlayerAnchor, &T::cutTime>();
  type.Methods<&T::OnButtonPost, &T::OnButtonCCancel>();
}

void MenuMediaSns::Opening() {
  MenuOf::Opening();
  sns = Sns::list.at(0);
  // A player whose notice was declined may have left the club since.
  MenuMedia::CheckSnsList(UserData::Instance->MyTeam()->allPlayer);
  UpdateSelection();
  MenuMedia::OnSnsSelectedChange.AddListener(this, &MenuMediaSns::UpdateSelection);
}

void MenuMediaSns::OnDisabled() { MenuMedia::OnSnsSelectedChange.RemoveListenersOf(this); }

void MenuMediaSns::UpdateSelection() {
  const Ref<Player> player = MenuMedia::snsSelectedPlayer;
  stateTab.Select(static_cast<bool>(player));
  // The marks are refreshed before the early return, so they also follow a selection that has
  // become empty.
  UpdateMarks();
  if (!player) return;
  selectSlot->Init(player, true);
  dateText->SetText(Today());
  // The text is drawn again on each call, so coming back to a player can show another message.
  postText->SetText(Localization::Get(Format("snsMessage{0}", Random::Range(1, kMessageCount + 1))));
  PoseStill(*player, showcasePlayerAnchor, *animPD, DrawFrom(cutTime));
}

void MenuMediaSns::OnButtonPost() {
  const Ref<Player> player = MenuMedia::snsSelectedPlayer;
  if (!player) return;
  const MediaResult result = MakePost(player, *sns);
  // Raised after MakePost, so that listeners read the player as the post has left him.
  TycoonStateAD::OnStatUpdate.Raise(player);
  Audio::PlayOneShot(player->appearance->genderType == Appearance::kMale ? "yeahM" : "yeahF");
  MenuMedia::RemoveSnsPlayerSlot(player);
  ShowVerdict(Localization::Get("snsActTitle"), FansLine(result.fansWon), result.grade,
              Bind(this, &MenuMediaSns::OnButtonCCancel));
}

void MenuMediaSns::OnButtonCCancel() {
  RewardAds::ShowInterstitial();
  MenuMedia::RemoveSnsPlayerSlot(nullptr);
  FsmEntity::SendEvent("EXIT");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
