#include "engine/render/mesh/Mesh.h"

#include "engine/assets/DataReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/mesh/MeshBuffer.h"
#include "engine/render/mesh/MeshPart.h"
#include "engine/render/passes/Shading.h"

namespace engine {

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  type.Base<Asset>();
  type.Folder("Mesh");
  type.Reader<&Mesh::Read>();
  type.Check<&Mesh::Check>();
}

Mesh::Mesh() : root_(std::make_unique<MeshPart>()) {}

Mesh::~Mesh() = default;

const MeshModel& Mesh::Model(MeshDetail detail) const {
  return models_.Get(detail, [&] { return MeshModel::Build(*root_, detail); });
}

std::vector<Color> Mesh::Colors() const {
  std::vector<Color> colors;
  for (const MeshVertex& vertex : Surface().vertices) colors.push_back(vertex.color);
  return colors;
}

Vec3 Mesh::IconAngles() const { return root_->iconAngles; }

const MeshBuffer& Mesh::SurfaceBuffer(MeshDetail detail) const {
  return surfaceBuffers_.Get(detail, [&] { return Model(detail).surface; });
}

const MeshBuffer& Mesh::ShadowBuffer() const {
  if (!shadowBuffer_) shadowBuffer_ = std::make_unique<MeshBuffer>(Model().shadows);
  return *shadowBuffer_;
}

void Mesh::Read(const Data& data, DataReader& reader) { reader.Read(*root_, data); }

void Mesh::Check() {
  if (Surface().IsEmpty() && Model().shadows.IsEmpty()) ReportFault("the mesh has no triangles");
  if (Model().boneNames.size() > Shading::kMaxBones) ReportFault("the mesh has too many bones");
}

}  // namespace engine
