/*
 * Copies poses between scene nodes, places nodes under parents, and empties or refills containers.
 * The calls that act on children share one backward loop over a snapshot of the child list, so
 * destroying a child or moving it to another parent does not disturb the walk. Filling a container
 * either clears it or keeps the instances that match, and instantiates the template only when none
 * was kept.
 */
#include "core/utility/TransformExtension.h"

#include <algorithm>

#include "core/utility/Utility.h"
#include "engine/base/Strings.h"
#include "engine/scene/templates/Templates.h"

namespace VellPackage {
namespace {

// Lists the sibling indexes from the root down to the node. Each parent goes in front, so two
// paths compare level by level from the top.
std::vector<int> IndexPath(Handle<Node> node) {
  std::vector<int> path;
  for (; node; node = node->Parent()) path.insert(path.begin(), node->SiblingIndex());
  return path;
}

// A child that an earlier call's hooks destroyed is passed over.
template <class Call>
void ForEachChildBackwards(Handle<Node> parent, Call call) {
  const std::vector<Handle<Node>> children = parent->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (*child) call(*child);
  }
}

void SetLocalPose(Node& node, Vec3 position, Vec3 euler) {
  node.SetLocalScale(Vec3(1));
  node.SetLocalEuler(euler);
  node.SetLocalPosition(position);
}

// Answers the first instance that was kept.
Handle<Node> KeepOnlyInstancesOf(Handle<Node> container, const std::string& templateName) {
  Handle<Node> first;
  ForEachChildBackwards(container, [&](Handle<Node> child) {
    // Instances are recognised by name alone, once "(Clone)" is taken out of it.
    if (ReplaceAll(child->Name(), "(Clone)", "") != templateName) return child->Destroy();
    child->SetActive(true);
    TransformExtension::Reset(child);
    // The walk runs backwards, so the last assignment leaves the match with the lowest position
    // among the children.
    first = child;
  });
  return first;
}

}  // namespace

int TransformExtension::CompareHierchyIndex(Handle<Node> transA, Handle<Node> transB) {
  // A path that is the start of another is the lesser one, so a parent {0, 2} sorts before its
  // child {0, 2, 1}, and {0, 3} sorts after both.
  const auto order = IndexPath(transA) <=> IndexPath(transB);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

void TransformExtension::MatchLocalCoodi(Handle<Node> trans, Handle<Node> target) {
  trans->SetLocalPosition(target->LocalPosition());
  trans->SetLocalRotation(target->LocalRotation());
  trans->SetLocalScale(target->LocalScale());
}

void TransformExtension::MatchCoodi(Handle<Node> trans, Handle<Node> target) {
  MatchCoodiExceptScale(trans, target);
  const Handle<Node> parent = trans->Parent();
  const Vec3 scale = target->WorldScale();
  // The ratio of the vector lengths is used on all three axes: a target scale of (2, 2, 2) under a
  // parent of (4, 4, 4) gives 0.5. Lengths have no sign, so mirroring is not carried over.
  trans->SetLocalScale(parent ? Vec3(glm::length(scale) / glm::length(parent->WorldScale())) : scale);
}

void TransformExtension::MatchCoodiExceptScale(Handle<Node> trans, Handle<Node> target) {
  trans->SetWorldPosition(target->WorldPosition());
  trans->SetWorldRotation(target->WorldRotation());
}

void TransformExtension::Reset(Handle<Node> trans) { SetLocalPose(*trans, Vec3(0), Vec3(0)); }

Handle<Node> TransformExtension::SetParentAndPosRot(Handle<Node> trans, Handle<Node> parent, Vec3 pos, Vec3 rot) {
  trans->SetParent(parent);
  // Set after the parent, because these values are relative to the new one.
  SetLocalPose(*trans, pos, rot);
  return trans;
}

Handle<Node> TransformExtension::SetParentAndAnchoredPos(Handle<Node> trans, Handle<Node> parent, Vec2 pos) {
  SetParentAndPosRot(trans, parent, Vec3(0), Vec3(0));
  // Comes last, so that it replaces the zero position set by the call above.
  trans->SetAnchoredPosition3D(Vec3(pos, 0));
  return trans;
}

Handle<Node> TransformExtension::InstanceAndReset(Handle<Node> trans, Handle<Node> parent, Vec3 pos) {
  // The copy keeps the template's local rotation, but takes `pos` and a scale of 1 in place of the
  // template's own.
  return Instantiate(trans, parent, [&](Node& copy) { SetLocalPose(copy, pos, trans->LocalEuler()); });
}

void TransformExtension::Clear(Handle<Node> trans) {
  ForEachChildBackwards(trans, [](Handle<Node> child) { child->Destroy(); });
}

void TransformExtension::ClearImmediate(Handle<Node> trans) {
  ForEachChildBackwards(trans, [](Handle<Node> child) { child->DestroyNow(); });
}

void TransformExtension::DisableChild(Handle<Node> trans) {
  ForEachChildBackwards(trans, [](Handle<Node> child) { child->SetActive(false); });
}

void TransformExtension::Despawn(Handle<Node> trans, const std::string& poolName) {
  // The last argument means that without a pool of this name the children are deactivated instead.
  ForEachChildBackwards(trans, [&](Handle<Node> child) { Utility::Despawn(poolName, child, true); });
}

void TransformExtension::DespawnToParent(Handle<Node> trans, const std::string& poolName, Handle<Node> parent) {
  ForEachChildBackwards(trans, [&](Handle<Node> child) { Utility::DespawnToParent(poolName, child, parent, true); });
}

void TransformExtension::DespawnToPool(Handle<Node> trans, const std::string& poolName) {
  ForEachChildBackwards(trans, [&](Handle<Node> child) { Utility::DespawnToPool(poolName, child, true); });
}

Handle<Node> TransformExtension::FillObject(Handle<Node> trans, Handle<Node> prefab, bool dontTouchSameObj) {
  if (!dontTouchSameObj) {
    // The old children remain until the frame ends, so for that time they sit beside the new
    // instance.
    Clear(trans);
  } else if (const Handle<Node> kept = KeepOnlyInstancesOf(trans, prefab->Name())) {
    // The kept instance was already activated and reset. Further matches stay as well, but only
    // this one is returned.
    return kept;
  }
  return Instantiate(prefab, trans, [](Node& instance) { Reset(&instance); });
}

Handle<Node> TransformExtension::FillObjectFromAssetBundle(Handle<Node> trans, Handle<Node> prefab,
                                                           bool dontTouchSameObj) {
  const Handle<Node> instance = FillObject(trans, prefab, dontTouchSameObj);
  if (!dontTouchSameObj) Utility::ReAssignShader(instance);
  return instance;
}

}  // namespace VellPackage
