/*
 * Draws a mesh whose vertices follow a tree of nodes. The tree is recorded once as a skeleton with
 * each bone's inverse rest matrix, and MeshBones matches the mesh's bone names to it. Transforms
 * combines both with the current node positions, for drawing and for the bounds alike.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/base/Fault.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/View.h"
#include "engine/render/mesh/Mesh.h"

namespace engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Base<MeshRenderer>();
  type.Field<&SkinnedMeshRenderer::rootBone>().Optional();
  type.Field<&SkinnedMeshRenderer::updateWhenOffscreen>();
}

void SkinnedMeshRenderer::ShareBones(const SkinnedMeshRenderer& other) {
  rootBone = other.rootBone;
  // Shares the rest pose that the other one recorded, since collecting again would take the bones
  // as they stand now.
  skeleton_ = other.GetSkeleton();
  // Forces a new match, because the kept pointers lead into the previous skeleton.
  matchedMesh_ = nullptr;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (MeshBones().empty()) return MeshRenderer::WorldBounds();
  const std::vector<Mat4> transforms = Transforms();
  std::optional<Bounds> posed;
  for (size_t i = 0; i < transforms.size(); ++i) {
    // Runs parallel to the transforms: entry 0 is for vertices without a bone, entry 1 for the
    // first bone.
    const std::optional<Bounds>& atRest = GetMesh()->Layout().boneBounds[i];
    if (!atRest) continue;
    const Bounds moved = TransformBounds(*atRest, transforms[i]);
    // The first box is joined with itself, so no empty box at the origin gets included.
    posed = Union(posed.value_or(moved), moved);
  }
  return posed.value_or(Bounds());
}

bool SkinnedMeshRenderer::IsInSight(const View& view) const {
  return updateWhenOffscreen || MeshRenderer::IsInSight(view);
}

// The rest pose is noted before any animation has moved the bones.
void SkinnedMeshRenderer::OnCreated() { GetSkeleton(); }

std::vector<Mat4> SkinnedMeshRenderer::Transforms() const {
  std::vector<Mat4> transforms = MeshRenderer::Transforms();
  for (const Bone* bone : MeshBones()) {
    // Takes a vertex from mesh space to the bone's rest space and on to where the bone is now. An
    // unmatched bone follows the renderer's node.
    transforms.push_back(bone && bone->node ? bone->node->WorldMatrix() * bone->fromMesh : transforms.front());
  }
  return transforms;
}

MeshDetail SkinnedMeshRenderer::DetailIn(const View& view) const {
  constexpr float kFinePixelsPerUnit = 70;
  // The second column's length is the node's scale along y: 50 pixels per unit at scale 2 gives
  // 100, which is fine detail.
  const float pixels = view.PixelsPerUnitAt(GetNode()->WorldPosition()) * glm::length(GetNode()->WorldMatrix()[1]);
  return pixels < kFinePixelsPerUnit ? MeshDetail::Coarse : MeshDetail::Fine;
}

// Lists a bone before its children. Mesh space here is the space of the root bone's parent, as the
// root's own local transform is included.
void SkinnedMeshRenderer::Collect(Node& bone, const Mat4& parentToMesh, Skeleton& skeleton) {
  const Mat4 toMesh = parentToMesh * ComposeMatrix(bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale());
  skeleton.push_back({bone.Name(), &bone, glm::inverse(toMesh)});
  for (const auto& child : bone.ChildNodes()) Collect(*child, toMesh, skeleton);
}

const std::shared_ptr<const SkinnedMeshRenderer::Skeleton>& SkinnedMeshRenderer::GetSkeleton() const {
  // Without a root bone nothing is stored, so a later call tries again.
  if (!skeleton_ && rootBone) {
    Skeleton skeleton;
    Collect(*rootBone, Mat4(1), skeleton);
    skeleton_ = std::make_shared<const Skeleton>(std::move(skeleton));
  }
  return skeleton_;
}

const std::vector<const SkinnedMeshRenderer::Bone*>& SkinnedMeshRenderer::MeshBones() const {
  if (matchedMesh_ == GetMesh()) return meshBones_;
  meshBones_.clear();
  // Stays null while there is no skeleton, so the match is made once a root bone is set.
  matchedMesh_ = GetSkeleton() ? GetMesh() : nullptr;
  if (!matchedMesh_) return meshBones_;
  for (const std::string& name : matchedMesh_->Layout().boneNames) {
    // If names repeat, the first in the skeleton's order wins.
    const auto bone = std::ranges::find(*skeleton_, name, &Bone::name);
    if (bone == skeleton_->end()) ReportMissing("bone", name);
    // A missing bone still takes a place, which keeps the indexes in step with the mesh's bone
    // names.
    meshBones_.push_back(bone == skeleton_->end() ? nullptr : &*bone);
  }
  return meshBones_;
}

}  // namespace engine
