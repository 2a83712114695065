/*
 * Launches balls, marks their landing points and sets up a fielder and a batter to go with them,
 * while a camera follows the ball. HitBall turns the power and the two angles into a velocity, and
 * uses it both for the push and for placing endTF. PutDef makes endTF the fielder's target, so
 * later hits move that target. The batter runs on a hit only if PutHiter was called before. Field
 * anchors and the landing calculation come from PlayballPlayerControl.
 */
#include "samples/benches/SimulationMoveBall.h"

#include <cmath>

#include "club/career/UserData.h"
#include "engine/base/numbers/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/TypeBuilder.h"
#include "match/stadium/BallController.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "match/stadium/PlayerEntityControl.h"
#include "people/figures/PlayerEntityOutfit.h"
#include "people/figures/Props.h"
#include "people/looks/AppearanceControlSB.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kUniform = 1;
constexpr int kFieldingSide = 0, kBattingSide = 1;

// Seconds to fall from rest through `height`.
float SecondsToFall(float height) { return std::sqrt(-2 * height / Physics::kGravity.y); }

}  // namespace

void SimulationMoveBall::Describe(TypeBuilder<SimulationMoveBall>& type) {
  using T = SimulationMoveBall;
  type.Base<Component>();
  type.Fields<&T::startTF, &T::endTF, &T::playerTF>();
  type.OptionalFields<&T::endTF2>();
  type.Fields<&T::pow, &T::angleH, &T::angleV, &T::maxHeightOffset, &T::rangeOffset>();
  type.Methods<&T::HitBall, &T::PutDef, &T::PutHiter>();
}

// No play is under way on the bench, so the field takes no notice of where its balls go.
void SimulationMoveBall::OnStart() {
  if (PlayballPlayerControl::Instance) PlayballPlayerControl::Instance->isCatchBall = true;
}

// Splits the flight into a climb to the apex and a fall to the end, and spreads the range over the
// time of both. With gravity 10, a start at the origin, an end 20 away at the same height and no
// offsets, the apex is 10, the upward speed about 14.1, the flight lasts about 2.83 seconds and
// the speed across is about 7.1.
Vec3 SimulationMoveBall::findInitialVelocity(Vec3 start, Vec3 final, float maxHeightOffset, float rangeOffset) {
  const Vec2 across(final.x - start.x, final.z - start.z);
  const float distance = glm::length(across);
  // With the end straight above or below the start there is no direction; zero avoids a division
  // by zero and gives a vertical flight.
  const Vec2 direction = distance > 0 ? across / distance : Vec2(0);
  const float range = distance + rangeOffset;
  // A world height, not one measured from the start. It must not lie below the start or the end,
  // or the square roots below get negative numbers.
  const float apex = std::max(range * 0.5f, final.y + maxHeightOffset);
  const float upSpeed = std::sqrt(-2 * Physics::kGravity.y * (apex - start.y));
  // Climbing to the apex takes as long as falling from it to the start, so SecondsToFall serves
  // for both halves.
  const float acrossSpeed = range / (SecondsToFall(apex - start.y) + SecondsToFall(apex - final.y));
  return {direction.x * acrossSpeed, upSpeed, direction.y * acrossSpeed};
}

Vec3 SimulationMoveBall::FindFinalPosition(Vec3 start, Vec3 velocity, float finalHeightOffset, float rangeOffset) {
  // Uses the field's own calculation, so the mark on the bench agrees with the one made in play.
  return PlayballPlayerControl::FindFinalPosition(start, velocity, finalHeightOffset, rangeOffset);
}

Handle<Node> SimulationMoveBall::CreateBall(Vec3 position) {
  const Handle<Node> ball = Props::Make(Props::BallRow(nullptr));
  // Placed before the body is added, so that the physics starts from here.
  ball->SetWorldPosition(position);
  ball->AddComponent<RigidBody>()->useGravity = true;
  ball->AddComponent<BallController>();
  ball->AddComponent<SphereCollider>();
  return ball;
}

void SimulationMoveBall::HitBall() {
  constexpr float kForcePerSpeed = 50, kLeastSpin = 200, kMostSpin = 300;
  // angleH counts upwards, hence the minus sign. With the defaults, a power of 20 at 30 degrees
  // gives about 17.3 along the ground and 10 upwards, provided the parent node is not turned.
  startTF->SetLocalEuler({-angleH, angleV, 0});
  const Vec3 velocity = pow * startTF->Forward();
  const Vec3 start = startTF->WorldPosition();
  const Handle<Node> ball = CreateBall(start);
  const Handle<RigidBody> body = ball->GetComponent<RigidBody>();
  body->AddForce(velocity * kForcePerSpeed);
  body->AddRelativeTorque({Random::Range(kLeastSpin, kMostSpin), 0, 0});
  if (CamFlowBallNLook::Instance) CamFlowBallNLook::Instance->SetTraking(ball);
  // Worked out from the launch values and not from the moving ball, so the mark is in place at
  // once.
  endTF->SetWorldPosition(FindFinalPosition(start, velocity, maxHeightOffset, rangeOffset));
  if (!hitterPlayer) return;
  hitterPlayer->SetRunnerIdle();
  // PutHiter stands the batter at anchor 0; from there he sets off for anchor 1.
  hitterPlayer->MoveZeroBase(PlayballPlayerControl::Instance->attPosAnchor.at(1));
}

void SimulationMoveBall::PutDef() {
  const Ref<Player> player = FirstEntryPlayer();
  if (!player) return;
  // The three flags are helmet, glove and protector, so the fielder wears only the glove.
  defPlayer = AppearanceControlSB::Instance
                  ->CreateInGamePlayer(playerTF, player->appearance, kUniform, false, true, false, kFieldingSide)
                  ->GetComponent<PlayerEntityControl>();
  defPlayer->SetDefIdle();
  // This is the node itself and not a copy of its position, so the fielder's target follows each
  // later HitBall.
  defPlayer->target = endTF;
  SetSpeeds(*defPlayer);
}

void SimulationMoveBall::PutHiter() {
  const Ref<Player> player = FirstEntryPlayer();
  if (!player) return;
  const Handle<Node> box = PlayballPlayerControl::Instance->attPosAnchor.at(0);
  // Here the flags give the batter only the helmet. HitBall finds him through hitterPlayer.
  hitterPlayer = AppearanceControlSB::Instance
                     ->CreateInGamePlayer(box, player->appearance, kUniform, true, false, false, kBattingSide)
                     ->GetComponent<PlayerEntityControl>();
  hitterPlayer->HoldBat(PlayballPlayerControl::CreateBat(*player->appearance));
  hitterPlayer->SetBatterIdle();
  SetSpeeds(*hitterPlayer);
}

// Gives null without user data or with an empty entry list, and PutDef and PutHiter then do
// nothing.
Ref<Player> SimulationMoveBall::FirstEntryPlayer() {
  if (!UserData::Instance) return nullptr;
  PlayerList entry, standby;
  UserData::Instance->MyTeam()->MakeMatchPlayerList(entry, standby);
  return entry.empty() ? nullptr : entry.front();
}

void SimulationMoveBall::SetSpeeds(PlayerEntityControl& figure) {
  constexpr float kSpeed = 2.5f, kSlideSpeed = 5, kTurnSpeed = 500;
  figure.speed = kSpeed;
  figure.slidSpeed = kSlideSpeed;
  figure.angleSpeed = kTurnSpeed;
}

void CamFlowBallNLook::Describe(TypeBuilder<CamFlowBallNLook>& type) {
  type.Base<Component>();
  type.Methods<&CamFlowBallNLook::SetTraking>();
}

void CamFlowBallNLook::OnCreated() {
  Instance = this;
  // Must be set this early because OnStart reads myTf to record basePosition.
  myTf = GetNode();
}

void CamFlowBallNLook::SetTraking(Handle<Node> newTarget) {
  // basePosition is recorded in OnStart, so a call before that would send the camera to the
  // origin.
  myTf->SetWorldPosition(basePosition);
  target = newTarget;
  traking = true;
  prog = 0;
}

// A tenth of the way each step, and never below the height of a fly ball's apex.
void CamFlowBallNLook::FixedUpdate() {
  constexpr float kShare = 0.1f, kLowest = 6;
  if (!traking || !target) return;
  Vec3 goal = target->WorldPosition();
  // A ball at height 1 gives a goal at height 6, which keeps the camera above it; a ball at 9
  // gives 9.
  goal.y = std::max(goal.y, kLowest);
  // From 10 units away the first step covers 1 and the next 0.9, so the camera slows as it closes
  // in.
  myTf->SetWorldPosition(myTf->WorldPosition() + (goal - myTf->WorldPosition()) * kShare);
  // Aims at the ball itself, not at the raised goal, so the camera looks down on a low ball.
  myTf->LookAt(target->WorldPosition());
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
