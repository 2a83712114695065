#pragma once

#include <memory>
#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/mesh/MeshDetail.h"

namespace engine {

class Material;
class Mesh;
class RecoloredMeshBuffer;
class VertexBuffer;

// Draws a mesh at its node. In data, `mesh: House/burger` on a node is short for this component.
class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);
  MeshRenderer();
  ~MeshRenderer() override;

  // Always the shared asset, which is never changed.
  const Mesh* GetMesh() const { return mesh_; }
  // Also drops the renderer's own colours.
  void SetMesh(const Mesh* mesh);

  // The vertex colours as they are drawn: the mesh's, until the renderer is given a copy of its own.
  std::vector<Color> Colors() const;
  void SetColors(std::vector<Color> colors);

  // Leaves out the mesh's shadows.
  Bounds LocalBounds() const override;
  Bounds DrawnBounds() const override;
  void DrawSolid(const View& view) override;
  void DrawShadow(const View& view) override;
  void Draw(const View& view) override;

  // Absent, the vertex colours show as they are.
  const Material* material = nullptr;

 protected:
  // To world space: first for the vertices without a bone, then for those of each of the mesh's bones.
  virtual std::vector<Mat4> Transforms() const;
  virtual MeshDetail DetailIn(const View& /*view*/) const { return MeshDetail::Fine; }

 private:
  bool IsOpaque() const;
  void DrawSurface(const View& view);
  const VertexBuffer& Buffer(MeshDetail detail);

  const Mesh* mesh_ = nullptr;
  std::vector<Color> ownColors_;
  PerDetail<RecoloredMeshBuffer> ownBuffers_;
};

}  // namespace engine
