/*
 * Holds three pieces of the broadcast screen, of which only the chance slot steers the match. The
 * record slot gathers the lines of a half inning as text, and the player slot shows a face at a
 * base or slides it to the next. The chance slot locks itself at the first valid answer, then
 * either marks the next at-bat for the stadium and sends an event, or starts the broadcast again.
 */
#include "match/broadcast/BroadcastSlots.h"

#include "club/match/PlayState.h"
#include "club/tables/PrefSoftBall.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "economy/Wallet.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "match/broadcast/BroadcastManager.h"
#include "match/broadcast/StadiumCues.h"
#include "people/figures/face/FaceTextureControl.h"
#include "people/looks/ColorModel.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void BroadcastRecordSlot::Describe(TypeBuilder<BroadcastRecordSlot>& type) {
  using T = BroadcastRecordSlot;
  type.Base<Component>();
  type.Fields<&T::inning, &T::inningTopBottom, &T::title, &T::contents>();
}

// Reads inningTopBottom but does not set it, so the slot must have its half before this call. The
// inning counts from 0 and is shown from 1.
void BroadcastRecordSlot::Init(int inningIndex, const std::string& teamName) {
  inning = inningIndex;
  const std::string half = Localization::Get(inningTopBottom == kTopSlot ? "sa_f_top" : "sa_f_bottom");
  title->SetText(
      Format(Localization::Get("sa_f_inning") + " {2} " + Localization::Get("sa_f_att"), inning + 1, half, teamName));
  contents->SetText("");
}

void BroadcastRecordSlot::SetBroadcastEvent(const std::string& msg) {
  // The line break goes only between lines, so the text does not open with an empty one.
  const std::string earlier = contents->Text().empty() ? "" : contents->Text() + "\n";
  // The word for a called game is also its text key; other messages are appended as they come.
  contents->SetText(earlier + (msg == BroadcastMsg::kCalledGame ? Localization::Get(msg) : msg));
}

// Takes the half in the slot's own numbering, where the top is 1; PlayState's value has to be
// turned round first.
bool BroadcastRecordSlot::CheckCurrentInning(int inningIndex, int topBottom) const {
  return inning == inningIndex && inningTopBottom == topBottom;
}

void BroadcastRecordChanceSlot::Describe(TypeBuilder<BroadcastRecordChanceSlot>& type) {
  using T = BroadcastRecordChanceSlot;
  type.Base<Component>();
  type.Fields<&T::skipBtn, &T::playBtn, &T::playBtn2, &T::layoutGroup, &T::costMark, &T::stateTab, &T::costText>();
  type.Methods<&T::OnButtonPlayGame, &T::OnButtonFreePlayGame, &T::OnButtonCancel, &T::DisableButton>();
}

// A chance that was answered keeps the price it showed then: a ticket, or the gems once the tickets had run out.
void BroadcastRecordChanceSlot::OnEnabled() {
  // Follows the play button, so a slot that is shown again after its answer does not bring the
  // mark back.
  costMark->SetActive(playBtn->Interactable());
  if (IsAnswered()) return;
  stateTab->Select(PlayState::Instance->remainSpeakerTicker.Value() > 0 ? 0 : 1);
  costText->SetText(PrefSoftBall::Instance->speakerTicketCost.ToString(false, true));
}

void BroadcastRecordChanceSlot::OnButtonPlayGame() {
  ObservableInt& tickets = PlayState::Instance->remainSpeakerTicker;
  const Cost price = PrefSoftBall::Instance->speakerTicketCost;
  // Tickets go first. With one left it drops to 0 and the wallet is not touched; the next chance
  // costs the price.
  if (tickets.Value() > 0) {
    tickets.SetValue(tickets.Value() - 1);
  } else if (!Wallet::Instance->ConsumeCredit({price})) {
    Audio::PlayOneShot("click");
    // Returns before the buttons are locked, so the user can still answer after a failed payment.
    return Wallet::Instance->PopCreditShopModal({price});
  }
  OnButtonFreePlayGame();
}

// Takes no payment itself; OnButtonPlayGame comes here once the price is settled.
void BroadcastRecordChanceSlot::OnButtonFreePlayGame() {
  Audio::PlayOneShot("impact");
  DisableButton();
  // Set before the event, so that the at-bat that follows takes its result from the stadium's
  // fields.
  BroadcastManager::Instance->isIntercession = true;
  FsmEntity::SendEvent("INTERCESSION");
}

// Leaves isIntercession unset, so the next at-bat is drawn from abilities. The routine had ended
// at the chance, so this starts it afresh from PlayState.
void BroadcastRecordChanceSlot::OnButtonCancel() {
  DisableButton();
  StadiumCues::OnChanceSkipped.Raise();
  BroadcastManager::Instance->StartBroadcast();
}

void BroadcastRecordChanceSlot::DisableButton() {
  for (const Handle<Button>& button : {skipBtn, playBtn, playBtn2}) button->SetInteractable(false);
  costMark->SetActive(false);
  layoutGroup->SetEnabled(false);
}

// The skip button's state is the only memory of an answer, so disabling that button elsewhere
// would count as one.
bool BroadcastRecordChanceSlot::IsAnswered() const { return !skipBtn->Interactable(); }

void BroadcastPlayerSlot::Describe(TypeBuilder<BroadcastPlayerSlot>& type) {
  using T = BroadcastPlayerSlot;
  type.Base<Component>();
  type.Fields<&T::pieceName, &T::bgImage, &T::pieceIcon>();
  // Pieces may lack these bases; Init and RunBase test for them before use.
  type.OptionalFields<&T::basicBase, &T::nextBase>();
}

void BroadcastPlayerSlot::Init(const Ref<Player>& player, bool isHomeTeam) {
  // A run still under way would go on moving the node after it is put back on its base.
  run.Kill();
  if (!player || !basicBase) return SetPieceActive(false);
  // Picks both the face's variant and the team colour, so the two agree: 0 for home, 1 for away.
  const int side = isHomeTeam ? 0 : 1;
  pieceIcon->SetTexture(FaceTextureControl::Instance->RenderToTex(player->uid, player->appearance, false, side));
  pieceName->SetText(player->uName());
  bgImage->SetColor(ColorModel::Instance->GetGroupColor("teamColor", side));
  GetNode()->SetLocalPosition(basicBase->LocalPosition());
  SetPieceActive(true);
}

void BroadcastPlayerSlot::RunBase(const Ref<Player>& player, bool isHomeTeam) {
  constexpr float kSeconds = 0.3f;
  if (!player || !basicBase || !nextBase) return SetPieceActive(false);
  // Puts the piece back on its own base, so the run starts there wherever the last one ended.
  Init(player, isHomeTeam);
  // Kept in the member so that the next Init can stop it.
  run = Tween::LocalMove(GetNode(), nextBase->LocalPosition(), kSeconds).SetEase(Ease::InOutQuart);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
