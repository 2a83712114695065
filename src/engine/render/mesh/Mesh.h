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

  const MeshModel& Model() const;
  const Geometry& Surface() const { return Model().surface; }
  // One for each vertex of the surface; the alpha is the mark of its part.
  std::vector<Color> Colors() const;
  // The Euler angles of the viewer that sees the mesh as an icon.
  Vec3 IconAngles() const;

  const MeshBuffer& SurfaceBuffer() const;
  const MeshBuffer& ShadowBuffer() const;

 private:
  void Read(const Data& data, DataReader& reader);
  void Check();

  std::unique_ptr<MeshPart> root_;
  mutable std::unique_ptr<MeshModel> model_;
  mutable std::unique_ptr<MeshBuffer> surfaceBuffer_;
  mutable std::unique_ptr<MeshBuffer> shadowBuffer_;
};

}  // namespace engine
