/*
 * Moves a node by velocity in fixed steps and shows it smoothly between them. previous_ and
 * current_ hold the poses around the last step, and Update shows a blend of the two. BeginStep
 * puts the simulated pose back and applies the gathered forces; Coast or FollowSolver then makes
 * the move. A pose that code gave the node takes precedence over the blend.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Roster.h"
#include "engine/scene/timing/Time.h"

namespace engine {

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
  using T = RigidBody;
  type.Base<Component>();
  type.Fields<&T::mass, &T::drag, &T::angularDrag, &T::useGravity, &T::isKinematic>();
}

void RigidBody::AddRelativeTorque(Vec3 torque) { torque_ += GetNode()->WorldRotation() * torque; }

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius) {
  const Vec3 away = GetNode()->WorldPosition() - center;
  // The push fades with distance: at 1 of a radius of 4, three quarters of `force` remain.
  AddForce(Normalized(away) * force * (1 - InverseLerp(0, radius, glm::length(away))));
}

void RigidBody::OnEnabled() {
  Roster<RigidBody>::Join(this);
  previous_ = current_ = shown_ = NodePose();
}

void RigidBody::OnDisabled() {
  Roster<RigidBody>::Leave(this);
  sweptTo_.reset();
  touching_.clear();
}

void RigidBody::Update() {
  if (previous_ == current_ || WasMovedByCode()) return;
  const float share = (Time::Now() - Time::FixedNow()) / Time::kFixedStep;
  Show({Lerp(previous_.position, current_.position, share), Slerp(previous_.rotation, current_.rotation, share)});
}

Handle<Collider> RigidBody::Shape() const {
  const Handle<Collider> collider = GetComponent<Collider>();
  return collider && collider->IsEnabled() ? collider : nullptr;
}

RigidBody::Pose RigidBody::NodePose() const { return {GetNode()->WorldPosition(), GetNode()->WorldRotation()}; }

void RigidBody::Show(const Pose& pose) {
  GetNode()->SetWorldPosition(pose.position);
  GetNode()->SetWorldRotation(pose.rotation);
  shown_ = NodePose();
}

void RigidBody::BeginStep() {
  if (WasMovedByCode()) {
    current_ = shown_ = NodePose();
  } else if (previous_ != current_) {
    // Update may have left a blended pose on the node; the step must start from the simulated one.
    Show(current_);
  }
  previous_ = current_;
  if (!isKinematic) Accelerate();
  // Forces last one step; a kinematic body drops them unused.
  force_ = torque_ = Vec3(0);
}

// Torque acts as on a ball of unit inertia, up to a spin that still reads as turning on the screen.
void RigidBody::Accelerate() {
  constexpr float kFastestSpin = 7;
  constexpr float kStep = Time::kFixedStep;
  velocity += (force_ / mass + (useGravity ? Physics::kGravity : Vec3(0))) * kStep;
  // Without the clamp, strong drag would turn the velocity round instead of stopping it.
  velocity *= Clamp01(1 - drag * kStep);
  angularVelocity += MoveTowards(Vec3(0), torque_ / mass * kStep, kFastestSpin);
  angularVelocity *= Clamp01(1 - angularDrag * kStep);
}

void RigidBody::Coast() {
  const float degrees = glm::length(angularVelocity) * Time::kFixedStep * kRadiansToDegrees;
  // Without spin there is no axis to normalise, so the turn is the identity.
  const Quat turn = degrees > 0 ? AngleAxis(degrees, Normalized(angularVelocity)) : Quat(1, 0, 0, 0);
  MoveTo({current_.position + velocity * Time::kFixedStep, turn * current_.rotation});
}

void RigidBody::FollowSolver(const Volume& before, const Solver::Body& after) {
  // MoveTo looks at both velocities, so they are set before it runs.
  velocity = after.velocity;
  angularVelocity = after.angularVelocity;
  // The solver moves the collider's centre, which the node may lie beside. A node 1 to the left of
  // it ends 1 below after a quarter turn counterclockwise.
  const Vec3 fromCenter = Inverse(before.rotation) * (current_.position - before.center);
  MoveTo({after.volume.center + after.volume.rotation * fromCenter, after.volume.rotation});
}

// A body at rest leaves its node alone, which may be held in a moving hand.
void RigidBody::MoveTo(const Pose& pose) {
  if (velocity == Vec3(0) && angularVelocity == Vec3(0)) return;
  current_ = pose;
  Show(pose);
}

}  // namespace engine
