#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace VellPackage {

// Helpers on the scene tree. Each takes the node it works on first.
class TransformExtension {
 public:
  // -1, 0 or 1 by the order of a depth-first walk.
  static int CompareHierchyIndex(Handle<Node> transA, Handle<Node> transB);

  static void MatchLocalCoodi(Handle<Node> trans, Handle<Node> target);
  // The world pose; under a parent the scale becomes uniform.
  static void MatchCoodi(Handle<Node> trans, Handle<Node> target);
  static void MatchCoodiExceptScale(Handle<Node> trans, Handle<Node> target);
  static void Reset(Handle<Node> trans);

  // These set a local pose of scale 1 and answer the node that they placed.
  static Handle<Node> SetParentAndPosRot(Handle<Node> trans, Handle<Node> parent, Vec3 pos, Vec3 rot);
  static Handle<Node> SetParentAndAnchoredPos(Handle<Node> trans, Handle<Node> parent, Vec2 pos);
  static Handle<Node> InstanceAndReset(Handle<Node> trans, Handle<Node> parent, Vec3 pos = Vec3(0));

  // These work on every child, from the last to the first. Clear leaves the children in place to the end of the frame.
  static void Clear(Handle<Node> trans);
  static void ClearImmediate(Handle<Node> trans);
  static void DisableChild(Handle<Node> trans);
  static void Despawn(Handle<Node> trans, const std::string& poolName);
  static void DespawnToParent(Handle<Node> trans, const std::string& poolName, Handle<Node> parent);
  static void DespawnToPool(Handle<Node> trans, const std::string& poolName);

  // Makes `trans` hold an instance of the template and nothing else. With `dontTouchSameObj`, instances that are
  // already there stay.
  static Handle<Node> FillObject(Handle<Node> trans, Handle<Node> prefab, bool dontTouchSameObj = false);
  static Handle<Node> FillObjectFromAssetBundle(Handle<Node> trans, Handle<Node> prefab, bool dontTouchSameObj = false);
};

}  // namespace VellPackage
