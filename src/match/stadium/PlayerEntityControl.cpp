/*
 * Carries out the orders of one figure by keeping a single state, moveType, and letting OnUpdate
 * run that state's step each frame. Orders set moveType and target, mostly through StartRunning
 * and Halt, which also keep the run animation and the dust in step. A fielder goes from the
 * landing point or a chase to waiting, catching and holding; a runner goes from the box or a base
 * to the next one, where DecideAtBase settles what follows. What concerns the whole field, such as
 * the ball, the anchors and whether it is caught, is read from PlayballPlayerControl and reported
 * back to it.
 */
#include "match/stadium/PlayerEntityControl.h"

#include "club/match/PlayState.h"
#include "club/tables/PrefSoftBall.h"
#include "core/audio/Audio.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/templates/Templates.h"
#include "match/stadium/BallController.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "people/figures/CharAttachPoint.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kFirstBase = 1, kHome = 4, kScored = 5;
constexpr int kLowBehind = 0, kLowInFront = 1, kAtTheBody = 2, kHigh = 3;

PlayballPlayerControl& Field() { return *PlayballPlayerControl::Instance; }

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

// The arguments are x before z, so yaw 0 looks along +z and {1, 0, 0} gives 90 degrees.
float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadiansToDegrees; }

std::string_view ReadyTrigger(int ballHeight) {
  using T = PlayerEntityControl;
  return ballHeight == kHigh ? T::dupReady : ballHeight == kAtTheBody ? T::dstandReady : T::ddownReady;
}

}  // namespace

void PlayerEntityControl::Describe(TypeBuilder<PlayerEntityControl>& type) {
  using T = PlayerEntityControl;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::catchRange, &T::catchBodyRange, &T::angleSpeed>();
  type.Methods<&T::aniPitchingEvent, &T::aniHitEvent>();
}

void PlayerEntityControl::OnCreated() {
  myTF = GetNode();
  anim = GetComponent<Animator>();
  // Squared only here: a later change of catchBodyRange doesn't reach CheckCatchBall, which
  // compares with the stored square, 0.5625 for the default 0.75.
  rCatchRang = catchRange * catchRange;
  rCatchBodyRange = catchBodyRange * catchBodyRange;
}

// One step at most runs in a frame, so a state entered during a step does its own work from the
// next frame on.
void PlayerEntityControl::OnUpdate(float dt, float, float, float) {
  switch (moveType) {
    case Move::Standing:
    case Move::Done: break;
    case Move::ToLanding: return RunToLanding(dt);
    case Move::UnderBall:
      if (IsBallInReach()) CatchBall();
      break;
    case Move::Chasing: return ChaseBall(dt);
    case Move::Catching: return TakeBall();
    case Move::Holding: return HoldUpBall(dt);
    case Move::ToStation:
      if (!RunToTarget(dt)) Halt(Move::Standing, dIdle);
      break;
    case Move::OutOfBox:
      if (RunToTarget(dt)) break;
      baseNumber = kFirstBase;
      // The run trigger and the dust are still on from MoveZeroBase, so changing target and
      // moveType is enough to go on to first.
      target = Field().attbaseAnchor.at(0);
      moveType = Move::ToBase;
      break;
    case Move::ToBase:
      if (!RunToTarget(dt)) ReachBase();
      break;
    case Move::AtBase: return DecideAtBase();
    case Move::OffField:
      if (!RunToTarget(dt)) StopBase();
      break;
  }
}

void PlayerEntityControl::SetSpeed(float unitsPerSecond) {
  constexpr float kSlideFactor = 2.5f;
  speed = unitsPerSecond;
  slidSpeed = unitsPerSecond * kSlideFactor;
}

void PlayerEntityControl::HoldBat(Handle<Node> bat) {
  GetComponent<CharAttachPoint>()->Attach(kLeftHand, bat, {-0.092f, 0.027f, 0.062f}, {-181.06f, -8.075012f, -0.25f});
}

void PlayerEntityControl::HoldBall(Handle<Node> ball, int hand) {
  GetComponent<CharAttachPoint>()->Attach(hand, ball, {-0.116f, 0.056f, 0.0136f});
}

void PlayerEntityControl::ResetPosition() {
  moveType = Move::Standing;
  runDir = RunDir::Standing;
  // Without a marker the base number stays as it was.
  if (const Handle<PlayerBasePointer> marker = GetComponent<PlayerBasePointer>()) baseNumber = marker->baseNumber;
  myTF->SetLocalPosition(Vec3(0));
  myTF->SetLocalEuler(Vec3(0));
  anim->Restart();
}

void PlayerEntityControl::SetPitching(Action callback) {
  onPitchingEvent = std::move(callback);
  anim->SetTrigger(pitchingHash);
}

void PlayerEntityControl::aniPitchingEvent() {
  if (!onPitchingEvent) return;
  Audio::PlayOneShot("throw");
  // The field is emptied before the call, so a second event does nothing and the callback may
  // itself order a new pitch.
  std::exchange(onPitchingEvent, nullptr)();
}

void PlayerEntityControl::SetBatterReady() {
  // A swing left over from the last pitch must not follow the ready pose.
  for (const std::string_view trigger : {hSwingHash, hNoSwingHash, hSwingFHash}) anim->ResetTrigger(trigger);
  anim->SetTrigger(hReadyHash);
}

void PlayerEntityControl::SetBatterSwing(Action callback) {
  Audio::PlayOneShot("swing");
  onSwingEvent = std::move(callback);
  anim->SetTrigger(hSwingHash);
}

void PlayerEntityControl::aniHitEvent() {
  if (onSwingEvent) std::exchange(onSwingEvent, nullptr)();
}

void PlayerEntityControl::SetBatterMissSwing() {
  Audio::PlayOneShot("swing");
  anim->SetTrigger(hSwingFHash);
}

void PlayerEntityControl::SetNoBatting() {
  // A batter who has already left the ready state, say for a swing, isn't interrupted.
  if (anim->CurrentState() != "h-ready") return;
  for (const std::string_view trigger : {hSwingHash, hReadyHash, hSwingFHash}) anim->ResetTrigger(trigger);
  anim->SetTrigger(hNoSwingHash);
}

void PlayerEntityControl::SetCatcherCatch() {
  // Three rows from the top down, each from left to right: cell 0 is up left, 4 the middle and 8
  // down right. Any other cell makes at() throw.
  constexpr std::array kByCell = {cCatchULHash, cCatchUHash,  cCatchURHash, cCatchLHash, cCatchHash,
                                  cCatchRHash,  cCatchDLHash, cCatchDHash,  cCatchDRHash};
  anim->SetTrigger(kByCell.at(Field().GetTypeBallCatch()));
}

void PlayerEntityControl::SetCatcherIdle() {
  myTF->SetLocalEuler(Vec3(0));
  Pose("c-idle");
}

void PlayerEntityControl::SetBatterIdle() {
  anim->ResetTrigger(hReadyHash);
  anim->ResetTrigger(hSwingHash);
  Pose("h-idle");
}

// Goes straight to the state without a trigger. moveType is untouched, so a figure under way keeps
// moving.
void PlayerEntityControl::Pose(std::string_view state) {
  anim->Play(state);
  SetRunDust(false);
}

void PlayerEntityControl::SetRunDust(bool on) {
  // The dust is made on the first run and used again later. Until then ps is null, and switching
  // off does nothing.
  if (on && !runDust) {
    runDust = Instantiate(PrefSoftBall::Instance->runDustPref);
    GetComponent<CharAttachPoint>()->Attach(kGround, runDust, {0, 0, -0.55f});
    ps = runDust->GetComponent<ParticleSystem>();
  }
  if (ps) on ? ps->Play() : ps->Stop();
}

// The reach is an upright cylinder without a floor. A ball 0.6 and 0.4 away along the ground gives
// 0.36 + 0.16 = 0.52, under 0.5625, and is in reach if it is less than 1.8 above the feet.
bool PlayerEntityControl::CheckCatchBall(Vec3 ball) const {
  const Vec3 toBall = ball - myTF->WorldPosition();
  return toBall.y < catchRange && glm::dot(Flat(toBall), Flat(toBall)) < rCatchBodyRange;
}

// Refreshes ballPos, so the ball must exist. Heights are the world's, not measured from the feet,
// and a limit belongs to the lower class: 1.5 is at the body, 0.5 is low.
int PlayerEntityControl::CheckCatchBallType() {
  constexpr float kHeadHeight = 1.5f, kKneeHeight = 0.5f;
  ballPos = Field().ballObj->WorldPosition();
  if (ballPos.y > kHeadHeight) return kHigh;
  if (ballPos.y > kKneeHeight) return kAtTheBody;
  return glm::dot(myTF->Forward(), ballPos - myTF->WorldPosition()) > 0 ? kLowInFront : kLowBehind;
}

void PlayerEntityControl::ImmediateTurn(Vec3 p) {
  const Vec3 direction = Flat(p - myTF->WorldPosition());
  // A point straight above or below gives no heading, so he keeps the one he has.
  if (direction != Vec3(0)) myTF->SetWorldEuler({0, YawOf(direction), 0});
}

void PlayerEntityControl::Turn(Vec3 p, float dt) {
  const Vec3 direction = Flat(p - myTF->WorldPosition());
  if (direction == Vec3(0)) return;
  const float yaw = YawOf(myTF->Forward()), most = angleSpeed * dt;
  // At 500 degrees a second, a frame of 0.02 s allows 10: from 350 towards 20 the difference is
  // 30, so he turns to 360 and goes on next frame.
  myTF->SetWorldEuler({0, yaw + Clamp(DeltaAngle(yaw, YawOf(direction)), -most, most), 0});
}

// The height stays as it is on the way and becomes that of p on arrival. The frame that covers the
// last stretch still answers true; false comes with the next call, once he is within 0.05.
bool PlayerEntityControl::Run(Vec3 p, float dt) {
  constexpr float kNearEnough = 0.05f;
  const Vec3 here = myTF->WorldPosition(), way = Flat(p - here);
  const bool isRunning = glm::length(way) > kNearEnough;
  myTF->SetWorldPosition(isRunning ? MoveTowards(here, here + way, speed * dt) : Vec3(here.x, p.y, here.z));
  return isRunning;
}

float PlayerEntityControl::SqrMagnitude(Vec3 p) const {
  const Vec3 way = p - myTF->WorldPosition();
  return glm::dot(way, way);
}

bool PlayerEntityControl::RunToTarget(float dt) {
  Turn(target->WorldPosition(), dt);
  return Run(target->WorldPosition(), dt);
}

// Of "run" and "stop" in one frame, the later must win.
void PlayerEntityControl::StartRunning(Move move, Handle<Node> goal) {
  moveType = move;
  target = goal;
  anim->ResetTrigger(dIdle);
  anim->SetTrigger(drun);
  SetRunDust(true);
}

void PlayerEntityControl::Halt(Move move, std::string_view trigger) {
  moveType = move;
  anim->ResetTrigger(drun);
  anim->SetTrigger(trigger);
  SetRunDust(false);
}

void PlayerEntityControl::MoveZeroBase(Handle<Node> baseTF) {
  // The left hand is where HoldBat put the bat.
  GetComponent<CharAttachPoint>()->RemoveAttach(kLeftHand);
  StartRunning(Move::OutOfBox, baseTF);
}

void PlayerEntityControl::MoveBase(int baseNum, bool isDef) {
  // A base outside 1 to 4 leaves the present state running. baseNumber isn't set here; the callers
  // below change it beforehand.
  if (baseNum < kFirstBase || baseNum > kHome) return;
  isDefence = isDef;
  StartRunning(Move::ToBase, (isDef ? Field().defbaseAnchor : Field().attbaseAnchor).at(baseNum - 1));
}

void PlayerEntityControl::MoveNextBase() {
  // A repeated order is ignored while he already runs forward, or one run would count two bases.
  if (std::exchange(runDir, RunDir::Forward) != RunDir::Forward) MoveBase(++baseNumber, false);
}

void PlayerEntityControl::MovePrevBase() {
  if (std::exchange(runDir, RunDir::Back) != RunDir::Back) MoveBase(--baseNumber, false);
}

void PlayerEntityControl::MoveOutRunner() {
  runDir = RunDir::Back;
  StartRunning(Move::OffField, Field().attbaseAnchor.back());
}

void PlayerEntityControl::StopBase() {
  // Back is kept: it tells IsGoingBack how he came here, and makes MovePrevBase ignore another
  // order until he has run forward.
  if (runDir == RunDir::Forward) runDir = RunDir::Standing;
  ImmediateTurn(Field().homeAttAnchor->WorldPosition());
  Halt(Move::Standing, dIdle);
}

void PlayerEntityControl::ReachBase() {
  if (runDir == RunDir::Forward) runDir = RunDir::Standing;
  // A defender looks for the ball, which may be gone, and a runner looks home.
  const Handle<Node> sight = isDefence ? Field().ballObj : Field().homeAttAnchor;
  if (sight) ImmediateTurn(sight->WorldPosition());
  Halt(Move::AtBase, dIdle);
}

// Runs the frame after ReachBase, which has set runDir back to Standing; otherwise MoveNextBase
// would take its order for a repeat. Only the batter runs on by himself, as long as the ball is
// neither caught nor called.
void PlayerEntityControl::DecideAtBase() {
  if (baseNumber >= kHome) {
    baseNumber = kScored;
    return MoveOutRunner();
  }
  if (!isBatter || Field().isCatchBall || Field().isMyBall) return StopBase();
  MoveNextBase();
  Field().RunnerNextBase();
}

// First is left out: a batter on his way there has no base to go back to.
bool PlayerEntityControl::IsBetweenBases() const { return baseNumber > kFirstBase && baseNumber <= kHome; }

// With a share of 0.7 on the way to 3 he turns back and the answer is 2; with exactly 0.5 he goes
// on and it is 3.
int PlayerEntityControl::ChoiceBasePlay() {
  constexpr float kHalfWay = 0.5f;
  const bool hasFarToGo = IsBetweenBases() && Field().GetPercentBaseRun(baseNumber, myTF->WorldPosition()) > kHalfWay;
  return hasFarToGo ? OutBasePlay() : baseNumber;
}

int PlayerEntityControl::OutBasePlay() {
  if (IsBetweenBases()) MovePrevBase();
  return baseNumber;
}

void PlayerEntityControl::MoveTargetCatch() { StartRunning(Move::ToLanding, Field().ballFalls); }

void PlayerEntityControl::MoveBallCatch() {
  // The old target is passed on unchanged, since ChaseBall steers by ballPos.
  if (moveType != Move::Chasing) StartRunning(Move::Chasing, target);
}

void PlayerEntityControl::SetBallCatchRun() {
  // He is running already, so only the state changes; from UnderBall he stands and needs the full
  // start.
  if (moveType == Move::ToLanding) moveType = Move::Chasing;
  if (moveType == Move::UnderBall) MoveBallCatch();
}

void PlayerEntityControl::OtherMyBall() {
  if (moveType == Move::ToLanding || moveType == Move::Chasing) Halt(Move::Standing, dIdle);
}

void PlayerEntityControl::ReturnPositoin() {
  if (moveType != Move::Chasing) return;
  moveType = Move::ToStation;
  target = myTF->Parent();
  SetRunDust(true);
}

// A play ends only once, so a foul or a ball in another's hand is out of everybody's reach.
bool PlayerEntityControl::IsBallInReach() {
  if (!Field().ballObj || Field().isCatchBall) return false;
  // Stays at the last place seen when the ball is out of play, and ChaseBall then runs there.
  ballPos = Field().ballObj->WorldPosition();
  return CheckCatchBall(ballPos);
}

// Watching the ball all the way, as a fielder under a fly ball does, and turned a frame's worth towards where he runs.
void PlayerEntityControl::RunToLanding(float dt) {
  if (Field().ballObj) ImmediateTurn(Field().ballObj->WorldPosition());
  if (IsBallInReach()) {
    anim->SetTrigger(ReadyTrigger(CheckCatchBallType()));
    return CatchBall();
  }
  if (RunToTarget(dt)) return;
  // He has arrived without a catch, so the ball's height decides how he waits.
  ImmediateTurn(ballPos);
  const int height = CheckCatchBallType();
  if (height == kLowBehind) return SetBallCatchRun();
  Halt(Move::UnderBall, ReadyTrigger(height));
  // Called only once he stands ready, not while he is still running.
  Field().CallMyBall();
}

void PlayerEntityControl::ChaseBall(float dt) {
  if (IsBallInReach()) {
    ImmediateTurn(ballPos);
    anim->SetTrigger(ddownReady);
    return CatchBall();
  }
  Turn(ballPos, dt);
  // Having come this close without a catch, he waits for a ball that is still too high or is out
  // of play.
  if (!Run({ballPos.x, myTF->WorldPosition().y, ballPos.z}, dt)) Halt(Move::UnderBall, ddownReady);
}

void PlayerEntityControl::CatchBall() {
  // The state changes before the report, so an order that came back from BallCatchPlay would not
  // be overwritten.
  Halt(Move::Catching, dget);
  Field().BallCatchPlay(myTF->Parent()->Name());
}

void PlayerEntityControl::TakeBall() {
  Field().Ball()->Stop();
  HoldBall(Field().ballObj, kRightHand);
  moveType = Move::Holding;
  slidTime = 0;
}

// With frames of 0.25 s the fourth one turns him to the catcher. Done then does nothing until a
// new order.
void PlayerEntityControl::HoldUpBall(float dt) {
  constexpr float kSeconds = 1;
  slidTime += dt;
  if (slidTime < kSeconds) return;
  ImmediateTurn(Field().catcherAnchor->WorldPosition());
  moveType = Move::Done;
}

// World x and z become the canvas's x and y, measured from the middle of the diamond: x 0.982 and
// z 13.9115 give {1, 1}, and so {2.753, 2.753}. The index is where he was placed, not the base he
// runs to.
void PlayerBasePointer::OnUpdate(float, float, float, float) {
  constexpr float kCanvasUnitsPerUnit = 2.753f;
  const Vec3 position = myTF->WorldPosition();
  PlayState::Instance->basePointer.at(baseNumber)
      .SetValue((Vec2(position.x, position.z) - offset) * kCanvasUnitsPerUnit);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
