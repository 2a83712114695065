/*
 * Moves, turns and scales nodes from frame to frame. Most types hold an initial pose and write it
 * afresh in Animate, combined with an offset or multiple from a curve, so rounding errors do not
 * pile up. SpinUpdatable instead advances the rotation that the node has at the moment. The
 * initial pose comes from the data or from a Set... method, and TargetOf settles which node is
 * meant.
 */
#include "ui/motion/TransformUpdatables.h"

#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {
namespace {

// Fills an empty target with the component's own node.
template <class Updatable>
Node& TargetOf(Updatable* updatable) {
  // The node is stored in `target` itself, so after the first call the field reads as if it had
  // been set in the data.
  if (!updatable->target) updatable->target = updatable->GetNode();
  return *updatable->target;
}

}  // namespace

void SpinUpdatable::Describe(TypeBuilder<SpinUpdatable>& type) {
  using T = SpinUpdatable;
  type.Base<UpdatableBehaviour>();
  type.Field<&T::target>().Optional();
  type.Fields<&T::speed, &T::random, &T::speedScale, &T::isRealtime>();
}

// Turns become degrees through realDelta: at 0.5 turns a second and a step of 0.02 s, realDelta is
// 7.2 and the node turns by 3.6 degrees, times speedScale.
void SpinUpdatable::OnUpdate(float, float smoothDeltaTime, float, float currentRealTime) {
  constexpr float kDegreesPerTurn = 360;
  // Zero means that there was no earlier update. Without this case the first step would be the
  // whole reading of the clock and the node would jump.
  const float realStep = oldRealTime > 0 ? currentRealTime - oldRealTime : 0;
  // Kept up to date even when isRealtime is off, so switching it on later yields a step of one
  // frame.
  oldRealTime = currentRealTime;
  realDelta = (isRealtime ? realStep : smoothDeltaTime) * kDegreesPerTurn;
  Node& node = TargetOf(this);
  // The step is multiplied on the right, which turns the node about its own axes. Normalising
  // keeps the rounding errors of repeated products from distorting the rotation.
  node.SetLocalRotation(
      glm::normalize(node.LocalRotation() * FromEuler(realRotationPerSecond * realDelta * speedScale)));
}

// Only fills an empty target. No scale is read, and the spin needs no initial pose.
void SpinUpdatable::SetInitScale() { TargetOf(this); }

void SpinUpdatable::OnStart() {
  for (int axis = 0; axis < 3; ++axis) {
    // Drawn once, so later changes to `speed` or `random` have no effect, while ChangeSpeed still
    // works through speedScale. A speed of 0.5 with a random of 0.2 gives between 0.3 and 0.7.
    realRotationPerSecond[axis] = speed[axis] + Random::Range(-random[axis], random[axis]);
  }
}

void AngleUpdatable::Describe(TypeBuilder<AngleUpdatable>& type) {
  using T = AngleUpdatable;
  type.Base<ClockedUpdatable>();
  type.Field<&T::target>().Optional();
  type.Fields<&T::initRot, &T::xCurve, &T::yCurve, &T::zCurve, &T::isRandomStart>();
}

void AngleUpdatable::DoOnEnable() {
  ClockedUpdatable::DoOnEnable();
  if (isRandomStart) startTime += Random::Value();
}

// Stores Euler angles, not a position; Animate adds the curves to them.
void AngleUpdatable::SetIniPosition() { initRot = TargetOf(this).LocalEuler(); }

void AngleUpdatable::Animate(float elapsed) {
  // The pause is taken off before scaling, so the curve resumes where it stopped: 4 s elapsed with
  // 1 s paused at a timeScale of 2 reads the curve at 6.
  const float time = (elapsed - _pauseTime) * timeScale;
  TargetOf(this).SetLocalEuler(initRot + Vec3(xCurve.Evaluate(time), yCurve.Evaluate(time), zCurve.Evaluate(time)));
}

void SwayUpdatable::Describe(TypeBuilder<SwayUpdatable>& type) {
  type.Base<CurveUpdatable>();
  type.Field<&SwayUpdatable::target>().Optional();
  type.Field<&SwayUpdatable::isRandomStart>();
}

void SwayUpdatable::DoOnEnable() {
  CurveUpdatable::DoOnEnable();
  // The shift covers the curve's length rather than a fixed second: with an EndTime() of 2 it lies
  // between 0 and 2.
  if (isRandomStart) startTime += Random::Range(0.f, animCurve.EndTime());
}

void LocalPosUpdatable::Describe(TypeBuilder<LocalPosUpdatable>& type) {
  using T = LocalPosUpdatable;
  type.Base<SwayUpdatable>();
  type.Fields<&T::initPositon, &T::position0, &T::position1>();
}

void LocalPosUpdatable::SetIniPosition() { initPositon = TargetOf(this).LocalPosition(); }

void LocalPosUpdatable::Animate(float elapsed) {
  // With an initial x of 10 and offsets of -1 and 3, a factor of 0.5 gives 10 + 1 = 11.
  TargetOf(this).SetLocalPosition(initPositon + Lerp(position0, position1, Factor(elapsed - _pauseTime)));
}

void LocalRotUpdatable::Describe(TypeBuilder<LocalRotUpdatable>& type) {
  using T = LocalRotUpdatable;
  type.Base<SwayUpdatable>();
  type.Fields<&T::initRot, &T::rot0, &T::rot1>();
}

void LocalRotUpdatable::SetIniPosition() { initRot = TargetOf(this).LocalEuler(); }

void LocalRotUpdatable::Animate(float elapsed) {
  TargetOf(this).SetLocalEuler(initRot + Lerp(rot0, rot1, Factor(elapsed - _pauseTime)));
}

void LocalAnchorPosUpdatable::Describe(TypeBuilder<LocalAnchorPosUpdatable>& type) {
  using T = LocalAnchorPosUpdatable;
  type.Base<CurveUpdatable>();
  type.Field<&T::target>().Optional();
  type.Fields<&T::initPositon, &T::position0, &T::position1>();
}

void LocalAnchorPosUpdatable::SetIniPosition() { initPositon = TargetOf(this).AnchoredPosition3D(); }

void LocalAnchorPosUpdatable::Animate(float elapsed) {
  // Factor gets the whole elapsed time here; unlike in LocalPosUpdatable, no pause is taken off.
  TargetOf(this).SetAnchoredPosition3D(initPositon + Lerp(position0, position1, Factor(elapsed)));
}

void LocalScaleUpdatable::Describe(TypeBuilder<LocalScaleUpdatable>& type) {
  using T = LocalScaleUpdatable;
  type.Base<CurveUpdatable>();
  type.Field<&T::target>().Optional();
  type.Fields<&T::initScale, &T::scale0, &T::scale1>();
}

void LocalScaleUpdatable::SetInitScale() {
  TargetOf(this);
  initScale = GetNode()->LocalScale();
}

void LocalScaleUpdatable::SetInitScaleSelf() {
  // Replaces any earlier target, so that the node whose scale is read is also the one that Animate
  // scales.
  target = GetNode();
  SetInitScale();
}

void LocalScaleUpdatable::Animate(float elapsed) {
  eval = Lerp(scale0, scale1, Factor(elapsed));
  // Multiplied axis by axis: an initial scale of 2 and a multiple of 1.5 give 3.
  TargetOf(this).SetLocalScale(eval * initScale);
}

void LocalScaleFixUpdatable::Describe(TypeBuilder<LocalScaleFixUpdatable>& type) {
  type.Base<UpdatableBehaviour>();
  type.Field<&LocalScaleFixUpdatable::target>().Optional();
  type.Field<&LocalScaleFixUpdatable::initScale>();
}

void LocalScaleFixUpdatable::OnUpdate(float, float, float, float) {
  // Without a target the first update overwrites initScale with the node's present scale. With
  // one, initScale is used as the data or a caller set it.
  if (!target) SetInitScale();
  target->SetLocalScale(initScale);
}

void LocalScaleFixUpdatable::SetInitScale() {
  TargetOf(this);
  initScale = GetNode()->LocalScale();
}

}  // namespace VellPackage
