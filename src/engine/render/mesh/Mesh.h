#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/render/mesh/MeshModel.h"

namespace engine {

class MeshBuffer;

// A model made of primitives, from a file in data/Mesh. Its triangles are built on first need, and let go once they
// are on the GPU; what else the mesh needs of them, it keeps.
class Mesh : public Asset {
 public:
  static void Describe(TypeBuilder<Mesh>& type);
  Mesh();
  ~Mesh() override;

  const MeshLayout& Layout(MeshDetail detail = MeshDetail::Fine) const;
  // The triangles, built anew.
  MeshModel Model(MeshDetail detail = MeshDetail::Fine) const;
  // One for each vertex of the fine surface; the alpha is the mark of its part.
  const std::vector<Color>& Colors() const;
  // The Euler angles of the viewer that sees the mesh as an icon.
  Vec3 IconAngles() const;

  const MeshBuffer& SurfaceBuffer(MeshDetail detail = MeshDetail::Fine) const;
  const MeshBuffer& ShadowBuffer() const;

 private:
  void Read(const Data& data, DataReader& reader);
  void Check();

  std::unique_ptr<MeshPart> root_;
  mutable PerDetail<MeshLayout> layouts_;
  mutable std::vector<Color> colors_;
  // Built with the layouts, and not yet on the GPU.
  mutable std::array<std::optional<Geometry>, 2> waitingSurfaces_;
  mutable std::optional<Geometry> waitingShadows_;
  mutable PerDetail<MeshBuffer> surfaceBuffers_;
  mutable std::unique_ptr<MeshBuffer> shadowBuffer_;
};

}  // namespace engine
