/*
 * Switches the stadium's camera between fixed views and the pursuit of a batted ball. The static
 * calls go through Instance, which OnCreated sets, so they need a created control. A preset places
 * the nested anchors and ends any pursuit; HitPositionCam starts one after a delay, and from then
 * on the fixed step moves the innermost anchor.
 */
#include "match/controls/GroundCamControl.h"

#include "club/match/PlayState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "match/stadium/PlayballPlayerControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void GroundCamControl::Describe(TypeBuilder<GroundCamControl>& type) {
  using T = GroundCamControl;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::mainCam, &T::camMasterAnchor, &T::camMoveAnchor, &T::camRotAnchor, &T::camDistAnchor>();
  type.Fields<&T::basePosition, &T::baseRotation, &T::attPosition, &T::attRotation, &T::attView, &T::defPosition,
              &T::defRotation, &T::defView, &T::hitPosition, &T::hitRotation, &T::hitView>();
  type.Methods<&T::InitCamera, &T::AttPositionCam, &T::DefPositionCam, &T::HitPositionCam>();
}

GroundCamControl::GroundCamControl() {
  onUpdate = false;
  onFixedUpdate = true;
}

void GroundCamControl::InitCamera() { PlayState::Instance->IsAttMyTeam() ? AttPositionCam() : DefPositionCam(); }

void GroundCamControl::AttPositionCam() {
  Instance->ShowPreset(Instance->attPosition, Instance->attRotation, Instance->attView);
}

void GroundCamControl::DefPositionCam() {
  Instance->ShowPreset(Instance->defPosition, Instance->defRotation, Instance->defView);
}

void GroundCamControl::ShowPreset(Vec3 position, Vec3 rotation, float view) {
  constexpr Vec3 kBehindThePivot(0, 0, -19.6f);
  // A pursuit may still be waiting for its delay; left alone, it would start on top of this view.
  CancelDelayedCalls();
  isTraking = false;
  camMoveAnchor->SetLocalPosition(position);
  camRotAnchor->SetLocalEuler(rotation);
  // The pursuit moves and turns this anchor in world space, so both its local position and its
  // rotation have to be put back.
  camDistAnchor->SetLocalPosition(kBehindThePivot);
  camDistAnchor->SetLocalEuler(Vec3(0));
  mainCam->fieldOfView = view;
}

void GroundCamControl::HitPositionCam() {
  constexpr float kSecondsOnTheBatter = 1;
  Instance->CallAfter(kSecondsOnTheBatter, Bind(Instance.Get(), &GroundCamControl::DelayTraking));
}

void GroundCamControl::DelayTraking() {
  isTraking = true;
  mainCam->fieldOfView = hitView;
}

void GroundCamControl::OnFixedUpdate(float, float, float, float) {
  constexpr Vec3 kBehindTheBall(0, 0, -10);
  constexpr float kSharePerStep = 0.05f, kLowest = 6;
  if (!isTraking) return;
  const Handle<Node> ball = PlayballPlayerControl::Instance->ballObj;
  if (!ball) return;
  // Each fixed step closes 5% of the remaining gap: 20 units behind becomes 19, then 18.05. The
  // camera thus eases after the ball, and the height limit below keeps it from sinking under 6.
  Vec3 position = Lerp(camDistAnchor->WorldPosition(), ball->WorldPosition() + kBehindTheBall, kSharePerStep);
  position.y = std::max(position.y, kLowest);
  camDistAnchor->SetWorldPosition(position);
  camDistAnchor->LookAt(ball->WorldPosition());
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
