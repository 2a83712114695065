/*
 * Draws one mesh at its node, with the mesh's shared buffers or with recoloured copies of its own.
 * The surface goes into either the solid or the blended pass, depending on the material, and the
 * shadow into the pass between. Own buffers are built on first use for each level of detail and
 * dropped when the mesh or the colours change.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/Fault.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshBuffer.h"
#include "engine/render/passes/Shading.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>();
  type.Field<&MeshRenderer::mesh_>().Optional().Shorthand().NodeKey();
  type.Field<&MeshRenderer::material>().Optional();
}

MeshRenderer::MeshRenderer() = default;

MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::SetMesh(const Mesh* mesh) {
  mesh_ = mesh;
  // Own colours are one for each vertex of the old mesh, so they cannot carry over.
  ownColors_.clear();
  ownBuffers_.Clear();
}

std::vector<Color> MeshRenderer::Colors() const { return ownColors_.empty() && mesh_ ? mesh_->Colors() : ownColors_; }

void MeshRenderer::SetColors(std::vector<Color> colors) {
  // Without a mesh only an empty list fits.
  if (colors.size() != (mesh_ ? mesh_->Layout().VertexCount() : 0)) Fail("The colours do not fit the mesh");
  ownColors_ = std::move(colors);
  ownBuffers_.Clear();
}

Bounds MeshRenderer::LocalBounds() const { return mesh_ ? mesh_->Layout().bounds : Bounds(); }

Bounds MeshRenderer::DrawnBounds() const {
  Bounds bounds = WorldBounds();
  if (mesh_ && mesh_->Layout().hasShadows) {
    // Takes in the shadow, so that a mesh just out of view is still drawn while its shadow can be
    // seen.
    bounds = Union(bounds, TransformBounds(mesh_->Layout().shadowBounds, GetNode()->WorldMatrix()));
  }
  return bounds;
}

void MeshRenderer::DrawSolid(const View& view) {
  if (IsOpaque()) DrawSurface(view);
}

void MeshRenderer::DrawShadow(const View& view) {
  if (!mesh_ || !mesh_->Layout().hasShadows) return;
  // Uses the node's matrix alone, so the shadow does not follow any bones.
  Shading::DrawFlat(view, mesh_->ShadowBuffer(), GetNode()->WorldMatrix());
}

void MeshRenderer::Draw(const View& view) {
  if (!IsOpaque()) DrawSurface(view);
}

std::vector<Mat4> MeshRenderer::Transforms() const { return {GetNode()->WorldMatrix()}; }

bool MeshRenderer::IsOpaque() const { return !material || material->IsOpaque(); }

void MeshRenderer::DrawSurface(const View& view) {
  if (!mesh_ || !mesh_->Layout().hasSurface) return;
  Shading::DrawLit(view, Buffer(DetailIn(view)), material ? *material : Material::Plain(), Transforms());
}

// Needs a mesh; DrawSurface has checked for one.
const VertexBuffer& MeshRenderer::Buffer(MeshDetail detail) {
  if (ownColors_.empty()) return mesh_->SurfaceBuffer(detail);
  return ownBuffers_.Get(detail, [&] {
    // Own colours match the vertices of the default layout, so they are carried over to the layout
    // of the wanted detail.
    const std::vector<Color> colors = mesh_->Layout(detail).Recolored(mesh_->Layout(), ownColors_);
    return std::make_unique<RecoloredMeshBuffer>(mesh_->SurfaceBuffer(detail), colors);
  });
}

}  // namespace engine
