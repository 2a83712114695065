/*
 * Fills the panels of an at-bat from PlayState as they open. The count and score panels also
 * listen to PlayState and must drop those listeners when they close or are disabled. The other
 * panels read it once in Opening and keep what they show until they are opened again.
 */
#include "screens/atbat/AtBatPanels.h"

#include "club/match/PlayState.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "screens/cards/UIPlayerSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// A pitch button's number is its distance from P_fa, so the enumerators from P_fa to P_sc must
// stay contiguous and in the order of the buttons.
constexpr int kFirstPitch = static_cast<int>(PlayerSpecialist::P_fa);
constexpr int kPitchCount = static_cast<int>(PlayerSpecialist::P_sc) - kFirstPitch + 1;

}  // namespace

void MenuInGameState::Describe(TypeBuilder<MenuInGameState>& type) {
  using T = MenuInGameState;
  type.Base<MenuWithTween>();
  type.Fields<&T::inning, &T::topOrBottom, &T::strikeLight, &T::ballLight, &T::outLight>();
  // Four entries, because the lights are indexed by base number; Opening starts at 1 and leaves
  // entry 0 alone.
  type.Field<&T::baseLight>().Size(4);
  type.Field<&T::basePointer>().Size(4);
}

void MenuInGameState::Opening() {
  MenuWithTween::Opening();
  ps = PlayState::Instance;
  ps->ballCount.AddListener(this, &MenuInGameState::SetBall);
  ps->strikerCount.AddListener(this, &MenuInGameState::SetStrike);
  for (ObservableVector2& position : ps->basePointer) position.AddListener(this, &MenuInGameState::MovePointers);

  // Base n is entry n - 1 of the runner list, where a UID of 0 means an empty base: the light of
  // base 1 reads entry 0.
  for (size_t base = 1; base < baseLight.size(); ++base) {
    baseLight[base]->SetActive(ps->groundData->baseRunnerPlayerUID.at(base - 1) != 0);
  }
  // Innings count from 0, so 0 is shown as 1.
  inning->SetText(std::to_string(ps->inning.Value() + 1));
  topOrBottom->SetLocalEuler({0, 0, ps->IsTopHalf() ? 0.f : 180.f});
  LightLamps(outLight, ps->outCount.Value());
}

void MenuInGameState::Closing() {
  if (ps) {
    ps->ballCount.RemoveListener(this, &MenuInGameState::SetBall);
    ps->strikerCount.RemoveListener(this, &MenuInGameState::SetStrike);
    for (ObservableVector2& position : ps->basePointer) position.RemoveListener(this, &MenuInGameState::MovePointers);
  }
  MenuWithTween::Closing();
}

void MenuInGameState::SetBall(int count) { LightLamps(ballLight, count); }

void MenuInGameState::SetStrike(int count) { LightLamps(strikeLight, count); }

// The changed position does not tell which runner it belongs to, so every dot is placed again.
void MenuInGameState::MovePointers(Vec2) {
  for (size_t i = 0; i < basePointer.size(); ++i) basePointer[i]->SetAnchoredPosition(ps->basePointer.at(i).Value());
}

void MenuInGameScore::Opening() {
  ScoreboardMenu::Opening();
  PlayState::Instance->onChangeScore.AddListener(this, &MenuInGameScore::OnChangeScore);
}

void MenuInGameScore::OnDisabled() {
  if (PlayState::Instance) PlayState::Instance->onChangeScore.RemoveListenersOf(this);
}

void MenuInGamePlayerInfo::Describe(TypeBuilder<MenuInGamePlayerInfo>& type) {
  type.Base<MenuWithTween>();
  type.Field<&MenuInGamePlayerInfo::slot>();
}

void MenuInGamePlayerInfo::Opening() {
  MenuWithTween::Opening();
  const PlayState& play = *PlayState::Instance;
  _player = play.IsAttMyTeam() ? play.GetCurrentBatter() : play.GetCurrentPitcher();
  slot->Init(_player, false);
}

void MenuHitterReady::Describe(TypeBuilder<MenuHitterReady>& type) {
  type.Base<MenuWithTween>();
  type.Field<&MenuHitterReady::playerInfo>();
}

void MenuHitterReady::Opening() {
  MenuWithTween::Opening();
  const PlayState& play = *PlayState::Instance;
  // The hit order counts from 0, so the first batter reads as 1.
  playerInfo->SetText(
      Format(Localization::Get("sa_h_num") + " {1}", play.CurrentHitOrder() + 1, play.GetCurrentBatter()->uName()));
}

void MenuPitcherReady::Describe(TypeBuilder<MenuPitcherReady>& type) {
  using T = MenuPitcherReady;
  type.Base<MenuWithTween>();
  type.Field<&T::playerInfo>();
  type.Field<&T::ballTypeObj>().Size(kPitchCount);
  type.Methods<&T::OnButtonSelectPitching>();
}

void MenuPitcherReady::Opening() {
  MenuWithTween::Opening();
  const Ref<Player> pitcher = PlayState::Instance->GetCurrentPitcher();
  playerInfo->SetText(Localization::Get("pos_p") + " " + pitcher->uName());

  // A copy, so that the replacements below do not reach the pitcher's own stats.
  std::vector<PlayerSpecialist> pitches = pitcher->stats->specs;
  // An empty list and a None entry both stand for P_ch, so such a pitcher still has a button to
  // press. For example, {P_fa, None} offers P_fa and P_ch.
  if (pitches.empty()) pitches.push_back(PlayerSpecialist::P_ch);
  std::ranges::replace(pitches, PlayerSpecialist::None, PlayerSpecialist::P_ch);
  for (int num = 0; num < kPitchCount; ++num) {
    // Each button is set either way, so one left on for an earlier pitcher goes off.
    ballTypeObj.at(num)->SetActive(std::ranges::count(pitches, static_cast<PlayerSpecialist>(kFirstPitch + num)) > 0);
  }
}

void MenuPitcherReady::OnButtonSelectPitching(int num) {
  // The choice is stored before the event goes out, so whatever reacts to "READY" already finds
  // it. Number 0 gives P_fa.
  PlayballPlayerControl::Instance->ballType = static_cast<PlayerSpecialist>(kFirstPitch + num);
  FsmEntity::SendEvent("READY");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
