/*
 * Plays at bats and pitches by feeding the pointer and stepping frames, with the game's own
 * markers as its clock. To bat, CallForPitch presses and holds, FollowPitch or FollowRings drags,
 * and LetGo swings; to pitch, Aim comes before StopGauge. The finger's last place is kept between
 * these calls, so each goes on from where the one before left it. The script commands at the end
 * share one player for that reason.
 */
#include "tests/drive/career/Ballplayer.h"

#include "club/match/PlayState.h"
#include "core/fsm/FsmEntity.h"
#include "engine/base/numbers/Random.h"
#include "engine/fsm/StateMachine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Frame.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "match/broadcast/BroadcastSlots.h"
#include "match/controls/PitchingControls.h"
#include "match/controls/ZoneMarkers.h"
#include "match/stadium/BallController.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "screens/atbat/AtBatOverlays.h"
#include "tests/drive/Command.h"
#include "tests/drive/Session.h"

namespace drive {
namespace {

using namespace engine;
using namespace VellPackage;
using namespace VellPackage::Tycoon::Adoptor::SoftBall;

PlayballPlayerControl& Field() { return *PlayballPlayerControl::Instance; }

// Also false while there is no ball, so it can be asked before the throw and after the ball has
// gone.
bool IsPitchInFlight() { return Field().Ball() && Field().Ball()->isPitting; }

}  // namespace

void Ballplayer::Step() const { Frame::Step(frameSeconds_); }

// Looks before it steps, so a condition that already holds costs no frame. Patience is counted in
// stepped time, not by the wall clock: at 60 frames a second, 40 seconds are about 2400 steps.
void Ballplayer::RunUntil(const std::function<bool()>& done, const char* what) const {
  constexpr float kPatience = 40;
  for (float seconds = 0; !done(); seconds += frameSeconds_) {
    if (seconds > kPatience)
      throw Error(std::string("waited in vain for ") + what + " in " + FsmEntity::ActiveStateName());
    Step();
  }
}

void Ballplayer::RunUntilState(const char* state) const {
  RunUntil([&] { return FsmEntity::ActiveStateName() == state; }, state);
}

void Ballplayer::Press() {
  finger_ = Vec2(Screen::Size()) / 2.f;
  Input::FeedPointerDown(finger_);
  Step();
}

void Ballplayer::LetGo() {
  Input::FeedPointerUp(finger_);
  Step();
}

// Returns with the finger still down, as the drag and the swing that follow need it.
void Ballplayer::CallForPitch() {
  RunUntilState("atBatBatting");
  Press();
  RunUntil(IsPitchInFlight, "the pitch");
}

// How long before the ball arrives the finger has to lift for a swing on time.
constexpr float kSwingSeconds = 0.24f;

void Ballplayer::FollowPitch(Vec2 miss, float early) {
  const Vec2 pressedAt = finger_;
  // Turns canvas units into pixels: a screen 1440 pixels high over a canvas of 720 units gives 2.
  const float pixelsPerUnit = Screen::Size().y / Canvas::RootSize().y;
  // Stops while the ball still has the swing's time to go. At a speed of 50 that is 12 units out,
  // and with `early` at 0.1 it is 17.
  while (IsPitchInFlight() && Field().Ball()->GetBallDistance() > Field().ballSpeed * (kSwingSeconds + early)) {
    // Measured from where the drag began and not from the last frame, so that steps do not add up.
    // A pitch that ends 30 units right of the zone's centre, with a miss of 5, moves the finger 35
    // units, or 70 pixels at 2 pixels a unit.
    finger_ = pressedAt + (Field().ballanchoredPosition + miss - PlayState::Instance->szCenter) * pixelsPerUnit;
    Input::FeedPointerMove(finger_);
    Step();
  }
}

// The ball's ring grows by its own size for every 3 units that the ball has still to go.
void Ballplayer::FollowRings(Vec2 miss, float early) {
  constexpr float kUnitsPerSize = 3;
  const MenuStrikeZone& zone = *MenuStrikeZone::Instance;
  // Solves for the distance at which the ball's ring is as wide as the pointer. With a pointer of
  // 150 and a ball of 100, that is 3 * (1.5 - 1) = 1.5 units.
  const float touching = kUnitsPerSize * (zone.pointer->SizeDelta().x / zone.ballDist->GetNode()->SizeDelta().x - 1);
  // FollowPitch adds the swing's time itself, so it is taken off here; what remains is `touching`
  // units plus `early` seconds of flight.
  FollowPitch(miss, early + touching / Field().ballSpeed - kSwingSeconds);
}

void Ballplayer::Aim(Vec2 aim) {
  RunUntilState("atBatAim");
  Press();
  // Stores the new place as well as sending it, so that LetGo lifts the finger where the drag
  // ended.
  Input::FeedPointerMove(finger_ += aim);
  Step();
  Step();
  LetGo();
}

void Ballplayer::StopGauge(float at) {
  const Handle<PittingPointerControl> control = Scenes::FindComponent<PittingPointerControl>();
  // The gauge moves on by steps and may pass the share without meeting it, hence "at least": in
  // steps of 0.03, a share of 0.8 is met at 0.81.
  RunUntil([&] { return control->currentGauge >= at; }, "the gauge");
  Press();
  LetGo();
}

namespace {

Ballplayer player(1.f / kFramesPerSecond);

// A chance counts as open while its skip button can be pressed; without one the handle is empty,
// which keeps the wait below going.
Handle<BroadcastRecordChanceSlot> OpenChance() {
  for (const auto slot : Scenes::FindComponents<BroadcastRecordChanceSlot>()) {
    if (slot->skipBtn->Interactable()) return slot;
  }
  return nullptr;
}

void SkipToChance(const Arguments& arguments) {
  // Every word but "bat" means pitching.
  const bool wantsToBat = arguments.Text(0) == "bat";
  for (;;) {
    // The patience starts anew for each chance, however many are skipped.
    player.RunUntil([] { return static_cast<bool>(OpenChance()); }, "a chance");
    if (PlayState::Instance->IsAttMyTeam() == wantsToBat) return;
    OpenChance()->OnButtonCancel();
  }
}

void LoadBases(const Arguments&) {
  PlayState& play = *PlayState::Instance;
  const auto after = [&](int n) {
    // Wraps round the batting order, so 8, 7 and 6 places on are the three just before the batter
    // when there are nine: from place 4 they are 3, 2 and 1.
    return play.groundData->BatterAt((play.CurrentHitOrder() + n) % TeamVal::kBatterCount);
  };
  play.groundData->SetBaseRunnerPlayerUID({after(8), after(7), after(6)});
  Field().PutAllPlayer();
}

const CommandSet kCommands = {
    {"load-bases", "puts a runner on every base", LoadBases},
    {"speaker-tickets COUNT", "sets the tickets left for taking chances in the current match",
     [](const Arguments& arguments) { PlayState::Instance->remainSpeakerTicker.SetValue(arguments.Int(0)); }},
    {"reseed N", "starts the random numbers anew, so that what follows does not depend on what went before",
     [](const Arguments& arguments) { Random::Seed(arguments.Int(0)); }},
    {"enter-match", "loads the match that `match` has set up, past the line-up and the bus",
     [](const Arguments&) {
       FsmEntity::currentFsm->GoToState("matchLoad");
       player.RunUntilState("matchOpening");
     }},
    {"until-chance SIDE", "skips chances until the user can take one to bat or to pitch", SkipToChance},
    {"call-pitch", "presses and holds as the batter, until the ball is thrown",
     [](const Arguments&) { player.CallForPitch(); }},
    {"follow-pitch [EARLY]", "drags the bat after the pitch until it is time to swing, or that many seconds before",
     [](const Arguments& arguments) { player.FollowPitch(Vec2(0), arguments.Float(0, 0)); }},
    {"follow-rings [EARLY]",
     "drags the bat after the pitch until the white ring has shrunk to the red one, or that many seconds before",
     [](const Arguments& arguments) { player.FollowRings(Vec2(0), arguments.Float(0, 0)); }},
    {"let-go", "lifts the finger, which swings", [](const Arguments&) { player.LetGo(); }},
    {"stop-gauge SHARE", "taps when the pitching gauge is that full",
     [](const Arguments& arguments) { player.StopGauge(arguments.Float(0)); }},
};

}  // namespace
}  // namespace drive
