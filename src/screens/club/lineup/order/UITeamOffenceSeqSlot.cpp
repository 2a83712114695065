/*
 * Draws a batter's card, with his grade for the turn and his hit rate against an opponent, and
 * turns drags into changes of the batting order. The card or place that receives a drop does the
 * work: it finds the dragged card in the event and moves that batter in the club's line-up. The
 * dragged card only looks after its own pick-up and return.
 */
#include "screens/club/lineup/order/UITeamOffenceSeqSlot.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/match/PlayState.h"
#include "club/roster/team/LineUp.h"
#include "core/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/canvas/Canvas.h"
#include "screens/club/lineup/order/MenuTeamOffenceSeq.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The club against whose pitcher and catcher the batters are rated.
const TeamVal& Opponent() {
  const Ref<TeamVal> rival = PlayState::Instance ? PlayState::Instance->OppTeam() : nullptr;
  // The match's rival counts only if its pitcher id is set and leads to a player, since UpdateUI
  // dereferences that pitcher. Otherwise club 1 stands in when `teamNum` is 0, and club 0 when it
  // is anything else.
  if (rival && rival->pitcher != 0 && rival->GetPitcher()) return *rival;
  return *UserData::Instance->teamDatas.at(UserData::Instance->teamNum == 0 ? 1 : 0);
}

}  // namespace

void UITeamOffenceSeqSlot::Describe(TypeBuilder<UITeamOffenceSeqSlot>& type) {
  using T = UITeamOffenceSeqSlot;
  type.Base<UIPlayerSlot>();
  type.Fields<&T::menu, &T::canvasGroup, &T::stateImg, &T::hitRateText, &T::statGroup>();
  type.Methods<&T::OnButtonSelect>();
}

std::string UITeamOffenceSeqSlot::GetHitRateString(int rate) {
  // Both bounds are exclusive: 41 gets the best face, 40 and 21 the normal one, 20 the worst. The
  // {0} is left for the caller to fill with the rate.
  constexpr int kGood = 40, kFair = 20;
  if (rate > kGood) return "<sprite=\"points\" name=best>{0}%";
  return rate > kFair ? "<sprite=\"points\" name=normal>{0}%" : "<sprite=\"points\" name=worst>{0}%";
}

void UITeamOffenceSeqSlot::InitBatter(Ref<Player> batter, int index) {
  player = std::move(batter);
  seqIndex = index;
  SetActive(static_cast<bool>(player));
  // A free turn has already cleared `player` here, so a later UpdateUI stops after the base
  // class's part.
  if (!player) return;
  Init(player, false);
  statGroup->SetActive(true);
}

void UITeamOffenceSeqSlot::UpdateUI() {
  constexpr int kLowestRate = 3, kHighestRate = 80;
  UIPlayerSlot::UpdateUI();
  if (!player) return;
  stateImg.Select(SharedControlSB::GetBattingSeqGrade(player, seqIndex));
  const TeamVal& opponent = Opponent();
  const int rate = player->GetHitRate(*opponent.GetPitcher(), *opponent.GetCatcher(), kLowestRate, kHighestRate, 1);
  hitRateText->SetText(Format("{0}%", rate));
}

void UITeamOffenceSeqSlot::OnButtonSelect() { OpenPlayerSummary(player); }

void UITeamOffenceSeqSlot::OnBeginDrag(const PointerEvent&) {
  PickUp();
  menu->OnDragStart(seqIndex);
  statGroup->SetActive(false);
}

void UITeamOffenceSeqSlot::Update() {
  // Besides OnEndDrag, this ends a drag that is reported lost, so the card goes back and its stats
  // show again.
  if (IsDragLost()) EndDrag();
}

void UITeamOffenceSeqSlot::OnDisabled() {
  UIPlayerSlot::OnDisabled();
  // A card disabled in mid-drag is put back too. Its stats stay hidden until the next InitBatter
  // with a player.
  PutBack();
}

void UITeamOffenceSeqSlot::EndDrag() {
  PutBack();
  statGroup->SetActive(true);
}

void UITeamOffenceSeqSlot::OnDrop(const PointerEvent& event) {
  MarkCareerModified();
  statGroup->SetActive(true);
  const Handle<UITeamOffenceSeqSlot> card = DroppedCard<UITeamOffenceSeqSlot>(event);
  if (!card) return;
  Audio::PlayOneShot("notice");
  LineUp(OwnClub()).MoveBatter(card->seqIndex, seqIndex);
  LineUpChanged().Raise();
  AdvanceTutorialIn("tutoPosition.positionBatterOrder");
}

void UITeamOffenceSeqDropSlot::Describe(TypeBuilder<UITeamOffenceSeqDropSlot>& type) {
  type.Base<Component>();
  type.Fields<&UITeamOffenceSeqDropSlot::seqIndex, &UITeamOffenceSeqDropSlot::emptyMark>();
}

void UITeamOffenceSeqDropSlot::OnDrop(const PointerEvent& event) {
  const Handle<UITeamOffenceSeqSlot> card = DroppedCard<UITeamOffenceSeqSlot>(event);
  if (!card) return;
  Audio::PlayOneShot("notice");
  // Only a batter from further up moves, and he goes to the last turn whichever place was hit.
  // Dropped on the place he came from, both indexes are equal and he stays.
  if (card->seqIndex < seqIndex) LineUp(OwnClub()).MoveBatter(card->seqIndex, TeamVal::kBatterCount - 1);
  CommitLineUp();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
