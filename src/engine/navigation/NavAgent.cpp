/*
 * Moves a node along a path of corners that the current surface's mesh supplies. Plan fetches the
 * path and Update spends each frame's step on it through Advance, which also turns the node.
 * `position_` and `meshVersion_` record what the path was made for, and a mismatch with either
 * makes Update plan again.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavSurface.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"

namespace engine {
namespace {

// Less than this is rounding, and no step.
constexpr float kLeastStep = 1e-4f;

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

void NavAgent::Describe(TypeBuilder<NavAgent>& type) {
  type.Base<Component>();
  type.Fields<&NavAgent::speed, &NavAgent::angularSpeed, &NavAgent::stoppingDistance>();
}

void NavAgent::OnDisabled() {
  destination_.reset();
  path_ = {};
  // No surface has version -1, so the next Update with a surface plans afresh.
  meshVersion_ = -1;
}

void NavAgent::SetDestination(Vec3 destination) {
  destination_ = destination;
  Plan();
}

void NavAgent::Plan() {
  path_ = {};
  nextCorner_ = 0;
  NavSurface* surface = NavSurface::Current();
  if (!surface) return;
  const NavMesh& mesh = surface->Mesh();
  Node& node = *GetNode();
  // Without a destination the path leads to where the node stands, which still brings it onto the
  // mesh.
  path_ = mesh.FindPath(node.WorldPosition(), destination_.value_or(node.WorldPosition()));
  if (!path_.corners.empty()) node.SetWorldPosition(path_.corners.front());
  position_ = node.WorldPosition();
  // Read after Mesh(), which may build the mesh and so change the version.
  meshVersion_ = surface->Version();
}

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 from = position_;
  for (size_t i = nextCorner_; i < path_.corners.size(); from = path_.corners[i++])
    distance += glm::length(Flat(path_.corners[i] - from));
  return distance;
}

void NavAgent::Update() {
  NavSurface* surface = NavSurface::Current();
  if (!surface) return;
  if (meshVersion_ != surface->Version() || position_ != GetNode()->WorldPosition()) Plan();
  // With 1.03 left and a stopping distance of 1, the step is at most 0.03; nearer than 1 it is
  // negative and nothing moves.
  const float step = std::min(speed * Time::Delta(), RemainingDistance() - stoppingDistance);
  if (step > kLeastStep) Advance(surface->Mesh(), step);
}

void NavAgent::Advance(const NavMesh& mesh, float distance) {
  Vec3 position = position_;
  // A step of 0.5 with a corner 0.3 ahead passes that corner and spends the other 0.2 on the next
  // leg.
  for (; nextCorner_ < path_.corners.size(); ++nextCorner_) {
    const Vec3 way = Flat(path_.corners[nextCorner_] - position);
    const float length = glm::length(way);
    if (length > distance) {
      position += way * (distance / length);
      break;
    }
    position += way;
    distance -= length;
  }
  TurnTowards(position - position_);
  // The legs are measured flat, so the height has to be found anew after each step.
  GetNode()->SetWorldPosition(mesh.OnFloor(position));
  // Read back from the node, so that Update's exact comparison sees only moves made by others.
  position_ = GetNode()->WorldPosition();
}

void NavAgent::TurnTowards(Vec3 direction) {
  const auto yawOf = [](Vec3 vector) { return std::atan2(vector.x, vector.z) * kRadiansToDegrees; };
  const float yaw = yawOf(GetNode()->Forward());
  // At 540 degrees a second, a frame of 0.02 seconds allows 10.8 degrees.
  const float most = angularSpeed * Time::Delta();
  GetNode()->SetWorldRotation(AngleAxis(yaw + Clamp(DeltaAngle(yaw, yawOf(direction)), -most, most), Vec3(0, 1, 0)));
}

}  // namespace engine
