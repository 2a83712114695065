/*
 * Moves the ball through a pitch, a hit and its landing, and reports what it touches to
 * PlayballPlayerControl. InitBall starts the pitch, during which OnUpdate steers and moves the
 * node itself; HitBall hands the ball to physics, and Stop takes it back. The flags isPitting and
 * isField decide which contacts still count. BallMarker reads the body's gravity to tell whether
 * the ball is in play after a hit.
 */
#include "match/stadium/BallController.h"

#include "club/match/PlayState.h"
#include "club/tables/PrefSoftBall.h"
#include "core/audio/Audio.h"
#include "core/utility/TransformExtension.h"
#include "engine/base/numbers/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "match/stadium/PlayballPlayerControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Distances from the pitch's end point.
constexpr float kBreaksAt = 11, kBatReach = 1.26f, kFliesStraightAt = 0.5f;

}  // namespace

// Call it once the ball is enabled and in its starting place: enabling clears isPitting, and the
// first distance is measured from where the ball is now.
void BallController::InitBall(Handle<Node> endPoint, float unitsPerSecond, PlayerSpecialist kind, float breakSize) {
  myTF = GetNode();
  target = endPoint;
  speed = unitsPerSecond;
  ballType = kind;
  changeValue = breakSize;
  hitDistance = glm::distance(myTF->WorldPosition(), target->WorldPosition());
  isPitting = isChange = passChange = true;
  timer = Time::Now();
}

void BallController::OnUpdate(float deltaTime, float, float, float) {
  if (!isPitting) return;
  const Vec3 from = myTF->WorldPosition(), end = target->WorldPosition();
  const float step = speed * deltaTime;
  // Aiming anew each frame lets the pitch follow its end point if that moves. Close to it the
  // steering ends, or the ball would turn round after passing.
  if (isChange) myTF->LookAt(end);
  myTF->SetWorldPosition(from + myTF->Forward() * step);
  hitDistance = glm::distance(myTF->WorldPosition(), end);

  // The flag lets the break start only once per pitch, in the first frame that finds the ball
  // within 11 units.
  if (passChange && hitDistance < kBreaksAt) {
    passChange = false;
    PlayballPlayerControl::Instance->MoveBallPoint(speed, ballType, changeValue);
  }
  // A long frame can carry the ball right across the last stretch.
  if (hitDistance < kFliesStraightAt || step >= glm::distance(from, end)) isChange = false;
}

// The distance is negative just behind the end point, so the bat reaches the ball from 1.26 units
// before it to 1.26 after.
bool BallController::CheckHitBall() { return isPitting && GetBallDistance() < kBatReach; }

float BallController::GetBallDistance() const {
  if (!isPitting || hitDistance >= kBatReach) return hitDistance;
  // The end point lies behind the ball when it is against the flying direction. One unit past
  // gives -1, but 1.5 past is beyond the bat's reach and stays positive, which keeps CheckHitBall
  // false there.
  const bool hasPassed = glm::dot(myTF->Forward(), target->WorldPosition() - myTF->WorldPosition()) < 0;
  return hasPassed ? -hitDistance : hitDistance;
}

void BallController::HitBall(Vec3 velocity) {
  constexpr float kLeastSpin = 200, kMostSpin = 300;
  isPitting = isChange = isField = false;
  const Handle<RigidBody> body = GetComponent<RigidBody>();
  body->velocity = Vec3(0);
  // A force lasting one fixed step changes the speed by force times step over mass. Dividing by
  // the step therefore gives a body of mass 1 the wanted velocity: 30 with a step of 0.02 needs
  // 1500, which adds 30.
  body->AddForce(velocity / Time::kFixedStep);
  body->AddRelativeTorque({Random::Range(kLeastSpin, kMostSpin), 0, 0});
  body->useGravity = true;
  // The ball must be solid to bounce off the field and raise OnCollisionEnter.
  GetComponent<Collider>()->isTrigger = false;
  Audio::PlayOneShot("hit");
  TransformExtension::InstanceAndReset(GetHitPref(PlayState::Instance->hitType), nullptr, GetNode()->WorldPosition());
}

Handle<Node> BallController::GetHitPref(int type) {
  const bool isLong = type == PitchResult::kTriple || type == PitchResult::kHomeRun;
  return isLong ? PrefSoftBall::Instance->criticalHitPref : PrefSoftBall::Instance->normalHitPref;
}

void BallController::Stop() {
  const Handle<RigidBody> body = GetComponent<RigidBody>();
  // Turning gravity off also makes BallMarker hide.
  body->useGravity = false;
  body->velocity = body->angularVelocity = Vec3(0);
  GetComponent<Collider>()->isTrigger = true;
  TransformExtension::Clear(GetNode());
}

void BallController::OnCollisionEnter(Handle<Collider> other) {
  constexpr float kDragOnTheField = 0.05f;
  if (other->GetNode()->Tag() != "Field") return;
  // From the first landing on, OnTriggerEnter no longer counts a home run or a foul.
  isField = true;
  GetComponent<RigidBody>()->drag = kDragOnTheField;
  if (PlayballPlayerControl::Instance) PlayballPlayerControl::Instance->BallDownPlay();
  TransformExtension::Clear(GetNode());
}

void BallController::OnTriggerEnter(Handle<Collider> other) {
  const std::string& area = other->GetNode()->Tag();
  if (area == "hitArea") return OnBallHitArea.Raise();
  const Handle<PlayballPlayerControl> field = PlayballPlayerControl::Instance;
  if (!field) return;
  // Clearing the flag here ends the pitch just once; a batted ball has it cleared already and does
  // not count as caught by the catcher.
  if (area == "CatcherBox" && std::exchange(isPitting, false)) return field->CatcherEndPlay();
  if (isField || field->isCatchBall) return;
  if (area == "homerun") field->BallHomeRun();
  if (area == "foul") field->BallFoul();
}

void BallMarker::Describe(TypeBuilder<BallMarker>& type) {
  type.Base<Component>();
  type.Field<&BallMarker::isShadow>();
}

void BallMarker::LateUpdate() {
  const Handle<BallController> ball = PlayballPlayerControl::Instance->Ball();
  const bool isBatted = ball && ball->GetComponent<RigidBody>()->useGravity;
  // A scale of 0 hides the node while this update keeps running, so it can show itself again at
  // the next hit.
  GetNode()->SetLocalScale(Vec3(isBatted ? 1 : 0));
  // A shadow keeps x and z but drops to height 0: a ball at (3, 8, 5) puts it at (3, 0, 5).
  if (isBatted) GetNode()->SetWorldPosition(ball->GetNode()->WorldPosition() * Vec3(1, isShadow ? 0 : 1, 1));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
