/*
 * Starts a match and moves it from one half inning to the next. NextInning tells the state machine
 * "NEXT" or "END", after StartNextHalf has advanced the half and, when the bottom half is done,
 * the inning.
 */
#include "club/SharedControlSB.h"
#include "club/match/PlayState.h"
#include "club/tables/PrefSoftBall.h"
#include "core/fsm/FsmEntity.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Only a play-off goes on until it has a winner.
bool IsOverAfterInning(const PlayState& play) {
  const bool isDecided = play.IsFinalInning() && play.CheckRelativeScore() != 0;
  // With an overtimeInning of 9, a tied regular match ends after index 8.
  return isDecided || (!IsPlayoff(play.gameType) && play.inning.Value() >= PrefSoftBall::Instance->overtimeInning - 1);
}

// Answers false when the match is over instead.
bool StartNextHalf(PlayState& play) {
  if (play.IsTopHalf()) {
    // Home already leads after the top of a final inning, so its own half is not played.
    if (play.IsFinalInning() && play.IsHomeAhead()) return false;
    play.inningTopBottom.SetValue(PlayState::kBottom);
    return true;
  }
  play.inningTopBottom.SetValue(PlayState::kTop);
  // The inning is still the one just finished here; raising it earlier would end matches an inning
  // too soon.
  if (IsOverAfterInning(play)) return false;
  play.inning.SetValue(play.inning.Value() + 1);
  return true;
}

}  // namespace

void SharedControlSB::InitGame() {
  PlayState::Instance->MyTeam()->ResetCurrentGameHitRate();
  PlayState::Instance->OppTeam()->ResetCurrentGameHitRate();
  isShowVedio = false;
  isPlayGame = true;
}

void SharedControlSB::ResetGround() { PlayState::Instance->ResetGroundData(); }

void SharedControlSB::NextInning() {
  PlayState& play = *PlayState::Instance;
  if (play.IsCalledGame()) return FsmEntity::SendEvent("END");
  FsmEntity::SendEvent(StartNextHalf(play) ? "NEXT" : "END");
  // This reads the current half to tell the clubs apart, so it has to follow StartNextHalf.
  play.ChangeGroundData();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
