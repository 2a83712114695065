/*
 * Judges each pitch of an at-bat played in the stadium. CheckInGameHitEvent comes first and counts
 * balls and strikes; CheckInGameAgain then ends the at-bat or asks for another pitch. An ending
 * leaves its result in BroadcastManager's fields, where OnePlayer reads it while isIntercession is
 * set. OfferChance clears the counts beforehand.
 */
#include "club/SharedControlSB.h"
#include "club/match/PlayState.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "match/broadcast/BroadcastManager.h"
#include "match/broadcast/StadiumCues.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kBallsForWalk = 4, kStrikesForOut = 3;

void Increment(ObservableInt& count) { count.SetValue(count.Value() + 1); }

// The crowd is on the user's side.
void Call(const char* banner, bool isGoodForBatter) {
  // The cheer sounds when what is good for the batter matches whether the user bats: an out while
  // the user fields is false == false, so the crowd hails it.
  Audio::PlayOneShot(isGoodForBatter == PlayState::Instance->IsAttMyTeam() ? "peopleHail" : "peopleBoo");
  StadiumCues::OnBanner.Raise(banner);
}

void EndOnBase(int bases, int hitKind, const char* banner) {
  BroadcastManager::Instance->battingType = bases;
  // This hitType is a HitKind, unlike PlayState's, which is a PitchResult. OnePlayer reads it only
  // for a single.
  if (bases != AtBat::kHomeRun) BroadcastManager::Instance->hitType = hitKind;
  Call(banner, true);
  FsmEntity::SendEvent("END");
}

void EndOut(int outKind) {
  // Not kStrikeout, so OnePlayer goes on to ask OneOutCast, which answers the outType set below,
  // strikeouts included.
  BroadcastManager::Instance->battingType = AtBat::kStadiumOut;
  BroadcastManager::Instance->outType = outKind;
  Call("out", false);
  FsmEntity::SendEvent("END");
}

}  // namespace

void SharedControlSB::SetPlayballPlayer() { StadiumCues::OnPlacePlayers.Raise(); }

void SharedControlSB::CheckInGameHitEvent() {
  PlayState& play = *PlayState::Instance;
  const bool isBall = play.hitType == PitchResult::kBall;
  // A foul also leaves as "HIT" and is not counted here; CheckInGameAgain does that.
  if (!isBall && play.hitType != PitchResult::kStrike) return FsmEntity::SendEvent("HIT");
  Increment(isBall ? play.ballCount : play.strikerCount);
  StadiumCues::OnBanner.Raise(isBall ? "ball" : "strike");
  FsmEntity::SendEvent("NEXT");
}

// Sends one event per call: each ending returns with "END", and whatever falls through asks for a
// new pitch.
void SharedControlSB::CheckInGameAgain() {
  PlayState& play = *PlayState::Instance;
  StadiumCues::OnPitchOver.Raise();
  switch (play.hitType) {
    case PitchResult::kSingle: return EndOnBase(AtBat::kSingle, play.hitID, "1hit");
    case PitchResult::kDouble: return EndOnBase(AtBat::kDouble, play.hitID, "2hit");
    case PitchResult::kTriple: return EndOnBase(AtBat::kTriple, play.hitID, "3hit");
    case PitchResult::kHomeRun: return EndOnBase(AtBat::kHomeRun, play.hitID, "homerun");
    case PitchResult::kCaught: return EndOut(play.outID);
    case PitchResult::kBall:
      // The count already includes this pitch, so the fourth ball reads 4 and becomes a single of
      // the kind walk.
      if (play.ballCount.Value() >= kBallsForWalk) return EndOnBase(AtBat::kSingle, HitKind::kWalk, "4ball");
      break;
    case PitchResult::kStrike:
      if (play.strikerCount.Value() >= kStrikesForOut) return EndOut(OutKind::kStrikeout);
      break;
    case PitchResult::kFoul:
      // A foul takes the strikes from 0 to 1 or from 1 to 2 but stays at 2, so it cannot strike
      // the batter out.
      if (play.strikerCount.Value() < kStrikesForOut - 1) Increment(play.strikerCount);
      Call("foul", false);
      break;
  }
  FsmEntity::SendEvent("RETRY");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
