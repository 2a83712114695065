#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

// Draws a mesh whose parts follow bones: the nodes at and below `rootBone`, found by the names that the mesh gives.
// The mesh is modelled in the space of the root bone's parent, around the bones as they stand when this is created.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

  // Follows the bones, and takes the root bone, of another skin, in whatever pose they are now.
  void ShareBones(const SkinnedMeshRenderer& other);

  // Follows the pose.
  Bounds WorldBounds() const override;
  bool IsInSight(const View& view) const override;

  // Absent in a spare part, which is drawn rigid until it shares the bones of a body.
  Handle<Node> rootBone;
  // Never left out for being off the screen.
  bool updateWhenOffscreen = false;

 protected:
  void OnCreated() override;
  std::vector<Mat4> Transforms() const override;
  // Figures come in crowds, and are coarse where they are seen small.
  MeshDetail DetailIn(const View& view) const override;

 private:
  struct Bone {
    std::string name;
    Handle<Node> node;
    // From the mesh's space to the bone's, at rest.
    Mat4 fromMesh{1};
  };
  using Skeleton = std::vector<Bone>;

  static void Collect(Node& bone, const Mat4& parentToMesh, Skeleton& skeleton);
  const std::shared_ptr<const Skeleton>& GetSkeleton() const;
  // For each bone name of the mesh; null where the skeleton has none.
  const std::vector<const Bone*>& MeshBones() const;

  mutable std::shared_ptr<const Skeleton> skeleton_;
  mutable std::vector<const Bone*> meshBones_;
  mutable const Mesh* matchedMesh_ = nullptr;
};

}  // namespace engine
