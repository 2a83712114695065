#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/render/mesh/MeshModel.h"

namespace engine {

class MeshBuffer;

// A model made of primitives, from a file in data/Mesh. Its triangles are built, and sent to the GPU, on first need.
class Mesh : public Asset {
 public:
  static void Describe(TypeBuilder<Mesh>& type);
  Mesh();
  ~Mesh() override;

  const MeshModel& Model(MeshDetail detail = MeshDetail::Fine) const;
  const Geometry& Surface() const { return Model().surface; }
  // One for each vertex of the surface; the alpha is the mark of its part.
  std::vector<Color> Colors() const;
  // The Euler angles of the viewer that sees the mesh as an icon.
  Vec3 IconAngles() const;

  const MeshBuffer& SurfaceBuffer(MeshDetail detail = MeshDetail::Fine) const;
  const MeshBuffer& ShadowBuffer() const;

 private:
  void Read(const Data& data, DataReader& reader);
  void Check();

  std::unique_ptr<MeshPart> root_;
  mutable PerDetail<MeshModel> models_;
  mutable PerDetail<MeshBuffer> surfaceBuffers_;
  mutable std::unique_ptr<MeshBuffer> shadowBuffer_;
};

}  // namespace engine
