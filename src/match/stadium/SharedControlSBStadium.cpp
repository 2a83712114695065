/*
 * Passes each step of a pitch on to the one PlayballPlayerControl, apart from the ball pointer,
 * which goes out as a cue. Nothing is kept here, so the order of the steps is up to the caller.
 */
#include "club/SharedControlSB.h"
#include "match/broadcast/StadiumCues.h"
#include "match/stadium/PlayballPlayerControl.h"

// The steps of a pitch, for the flow to call by name.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

void SharedControlSB::SetBallPointer(bool b) { StadiumCues::OnBallPointer.Raise(b); }
// This and the steps below go through Instance without a check, so the stadium's control must
// exist before the flow calls them.
void SharedControlSB::AutoBallSpeedNType() { PlayballPlayerControl::Instance->AutoBallSpeedNType(); }
void SharedControlSB::AutoAlignBallPoint() { PlayballPlayerControl::Instance->AutoAlignBallPoint(); }
void SharedControlSB::StartAllPlayerIdle() { PlayballPlayerControl::Instance->AllPlayIdle(); }
void SharedControlSB::StartPitching() { PlayballPlayerControl::Instance->PitchingPlay(); }
void SharedControlSB::BatterReady() { PlayballPlayerControl::Instance->BatterReady(); }
void SharedControlSB::BatterSwing() { PlayballPlayerControl::Instance->BatterSwing(); }
void SharedControlSB::BatterMissSwing() { PlayballPlayerControl::Instance->SetBatterMissSwing(); }
void SharedControlSB::CatcherCatch() { PlayballPlayerControl::Instance->BallCatcherCatch(); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
