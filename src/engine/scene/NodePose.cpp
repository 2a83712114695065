// The geometry of a Node: its pose and its rectangle.

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace engine {
namespace {

// Keeps `fallback` on an axis that is scaled to nothing, where the quotient has no meaning.
Vec3 Divide(Vec3 value, Vec3 by, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    if (by[axis] != 0) fallback[axis] = value[axis] / by[axis];
  }
  return fallback;
}

}  // namespace

void Node::CopySettings(const Node& original) {
  tag_ = original.tag_;
  layer_ = original.layer_;
  activeSelf_ = original.activeSelf_;
  position_ = original.position_;
  rotation_ = original.rotation_;
  // LocalEuler first renews angles that are out of date, so the copy gets angles that match its
  // rotation.
  euler_ = original.LocalEuler();
  scale_ = original.scale_;
  anchorMin_ = original.anchorMin_;
  anchorMax_ = original.anchorMax_;
  pivot_ = original.pivot_;
  sizeDelta_ = original.sizeDelta_;
  size_ = original.size_;
}

Vec3 Node::LocalPosition() const { return position_ + Vec3(AnchorPoint(), 0); }
void Node::SetLocalPosition(Vec3 position) { SetAnchoredPosition3D(position - Vec3(AnchorPoint(), 0)); }

void Node::SetLocalRotation(Quat rotation) {
  if (rotation == rotation_) return;
  rotation_ = rotation;
  eulerStale_ = true;
  InvalidateWorld();
}

Vec3 Node::LocalEuler() const {
  if (std::exchange(eulerStale_, false)) euler_ = ToEuler(rotation_);
  return euler_;
}

void Node::SetLocalEuler(Vec3 degrees) {
  SetLocalRotation(FromEuler(degrees));
  // SetLocalRotation may have marked the angles stale. Storing the given ones afterwards lets 370
  // degrees read back as 370.
  euler_ = degrees;
  eulerStale_ = false;
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) InvalidateWorld();
}

void Node::SetWorldPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position); }
Quat Node::WorldRotation() const { return parent_ ? parent_->WorldRotation() * rotation_ : rotation_; }

void Node::SetWorldRotation(Quat rotation) {
  // Normalized so that rounding errors do not pile up over repeated changes.
  SetLocalRotation(parent_ ? glm::normalize(Inverse(parent_->WorldRotation()) * rotation) : rotation);
}

// Multiplied axis by axis, without regard to rotations between the levels.
Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }
Vec3 Node::Forward() const { return WorldRotation() * Vec3(0, 0, 1); }
Vec3 Node::Right() const { return WorldRotation() * Vec3(1, 0, 0); }
Vec3 Node::Up() const { return WorldRotation() * Vec3(0, 1, 0); }

void Node::LookAt(Vec3 worldPoint) {
  const Vec3 direction = Normalized(worldPoint - WorldPosition());
  if (direction != Vec3(0)) SetWorldRotation(LookRotation(direction));
}

const Mat4& Node::WorldMatrix() const {
  if (worldStale_) {
    const Mat4 local = ComposeMatrix(LocalPosition(), rotation_, scale_);
    // Asking the parent first renews its stale ancestors too. So a fresh node has only fresh
    // ancestors, the rule that lets InvalidateWorld stop early.
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldStale_ = false;
  }
  return world_;
}

Vec3 Node::LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }

// Undone level by level, which unlike an inverted matrix stays finite under a scale of 0.
Vec3 Node::WorldToLocal(Vec3 point) const {
  const Vec3 inParent = parent_ ? parent_->WorldToLocal(point) : point;
  // Takes back position, rotation and scale in the reverse order of ComposeMatrix. The conjugate
  // is the inverse of a unit quaternion. On an axis scaled to 0 the result is 0.
  return Divide(glm::conjugate(rotation_) * (inParent - LocalPosition()), scale_, Vec3(0));
}

void Node::RestoreWorldPose(Vec3 position, Quat rotation, Vec3 scale, Vec2 size) {
  constexpr float kRoundingError = 1e-5f;
  SetSize(size);
  SetWorldPosition(position);
  // A quaternion and its negative are the same rotation, so the sign of the product is dropped. A
  // needless write would mark the Euler angles stale, and they would no longer read back as they
  // were set.
  if (std::abs(glm::dot(rotation, WorldRotation())) < 1 - kRoundingError * kRoundingError) SetWorldRotation(rotation);
  // Coming from a parent that is scaled to nothing, such as a menu about to pop up, there is no scale to keep.
  const Vec3 local = Divide(scale, parent_->WorldScale(), scale_);
  // A node of world scale 2 that comes under a parent of world scale 0.5 gets the local scale 4.
  if (scale.x != 0 && scale.y != 0 && glm::distance(local, scale_) > kRoundingError) SetLocalScale(local);
}

// A stale node has only stale descendants, so the walk can stop at one.
void Node::InvalidateWorld() {
  if (std::exchange(worldStale_, true)) return;
  for (const auto& child : children_) child->InvalidateWorld();
}

void Node::SetAnchoredPosition3D(Vec3 position) {
  if (std::exchange(position_, position) != position) InvalidateWorld();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  // Anchors shift the local position even when the size stays the same, a case in which
  // RefreshRect does nothing.
  InvalidateWorld();
  RefreshRect();
}

void Node::SetPivot(Vec2 pivot) {
  // The size stays, but the node's own anchor point and those of its children are measured with
  // this pivot, so their matrices go stale.
  if (std::exchange(pivot_, pivot) != pivot) SpreadRectChange();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  RefreshRect();
}

void Node::SetSize(Vec2 size) {
  // Under a parent 200 wide with anchors from 0 to 1, the span is 200 and a size of 150 needs a
  // delta of -50.
  if (size != size_) SetSizeDelta(size - AnchorSpan());
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // The inverse of OffsetMin and OffsetMax: offsets -10 and 30 with pivot 0.25 give position 0 and
  // delta 40, and 0 - 40 * 0.25 is -10 again.
  SetAnchoredPosition(min + (max - min) * pivot_);
  SetSizeDelta(max - min);
}

Vec2 Node::AnchorSpan() const { return parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2(0); }

Vec2 Node::AnchorPoint() const {
  // Leads from the parent's pivot to the point between the anchors that matches this pivot. With a
  // parent 200 wide and pivoted at 0.5, anchors 0 and 1 and pivot 0.25 give 200 * (0.25 - 0.5) =
  // -50.
  return parent_ ? parent_->size_ * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_) : Vec2(0);
}

void Node::RefreshRect() {
  const Vec2 size = AnchorSpan() + sizeDelta_;
  // A child whose two anchors coincide has a span of 0 and keeps its size, so the spreading ends
  // there.
  if (std::exchange(size_, size) != size) SpreadRectChange();
}

void Node::SpreadRectChange() {
  InvalidateWorld();
  // Children settle before this node's own hooks run, so OnRectChanged finds their sizes up to
  // date. Their hooks may change the list, hence the index.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshRect();
  RunOwnHooks("OnRectChanged", &Component::OnRectChanged);
}

}  // namespace engine
