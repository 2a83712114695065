/*
 * Turns a tree of parts into a layout, colours and GPU buffers, each made on first request and
 * cached. Layout builds the model and parks its triangles; SurfaceBuffer and ShadowBuffer call it
 * first and then take the parked triangles, so one fine build serves both. Layout works without
 * the GPU, while the buffers need it.
 */
#include "engine/render/mesh/Mesh.h"

#include <utility>

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/mesh/MeshBuffer.h"
#include "engine/render/mesh/MeshPart.h"
#include "engine/render/passes/Shading.h"

namespace engine {

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  type.Base<Asset>();
  type.Folder("Mesh");
  type.Reader<&Mesh::Read>();
  type.Check<&Mesh::Check>(CheckedBy::DataCheck);
}

Mesh::Mesh() : root_(std::make_unique<MeshPart>()) {}

// Defined here, where MeshPart and MeshBuffer are complete, as their unique_ptrs require.
Mesh::~Mesh() = default;

const MeshLayout& Mesh::Layout(MeshDetail detail) const {
  return layouts_.Get(detail, [&] {
    MeshModel model = MeshModel::Build(*root_, detail);
    // Colours and shadows come from the fine model alone, so Colors and ShadowBuffer ask for the
    // default layout.
    if (detail == MeshDetail::Fine) {
      for (const MeshVertex& vertex : model.surface.vertices) colors_.push_back(vertex.color);
      waitingShadows_ = std::move(model.shadows);
    }
    waitingSurfaces_[static_cast<size_t>(detail)] = std::move(model.surface);
    return std::move(model.layout);
  });
}

MeshModel Mesh::Model(MeshDetail detail) const { return MeshModel::Build(*root_, detail); }

const std::vector<Color>& Mesh::Colors() const {
  Layout();
  return colors_;
}

Vec3 Mesh::IconAngles() const { return root_->iconAngles; }

const MeshBuffer& Mesh::SurfaceBuffer(MeshDetail detail) const {
  return surfaceBuffers_.Get(detail, [&] {
    Layout(detail);
    // Leaves nullopt behind, since a moved-from optional would still count as holding a geometry.
    std::optional<Geometry> surface = std::exchange(waitingSurfaces_[static_cast<size_t>(detail)], std::nullopt);
    return surface ? std::move(*surface) : Model(detail).surface;
  });
}

const MeshBuffer& Mesh::ShadowBuffer() const {
  if (shadowBuffer_) return *shadowBuffer_;
  Layout();
  std::optional<Geometry> shadows = std::exchange(waitingShadows_, std::nullopt);
  shadowBuffer_ = std::make_unique<MeshBuffer>(shadows ? *shadows : Model().shadows);
  return *shadowBuffer_;
}

void Mesh::Read(const Data& data, DataReader& reader) { reader.Read(*root_, data); }

void Mesh::Check() {
  // A shadow without a surface is enough to pass.
  if (!Layout().hasSurface && !Layout().hasShadows) ReportFault("the mesh has no triangles");
  if (Layout().boneNames.size() > Shading::kMaxBones) ReportFault("the mesh has too many bones");
}

}  // namespace engine
