/*
 * Recolours parts of a mesh by painting the vertices whose alpha lies near a given mark. The two
 * Prop structs hand their entries to Recolor, which changes only the matching colours of the
 * renderer. SkinMeshVertexColorDirect takes another path: it starts from the source colours, so
 * earlier painting is dropped, and sets the mesh as well.
 */
#include "ui/recolor/MeshVertexColor.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/mesh/Mesh.h"

namespace VellPackage {
namespace {

bool HasMark(const Color& vertex, float mark) {
  constexpr float kTolerance = 0.05f;
  return std::abs(vertex.a - mark) < kTolerance;
}

// A given mesh wins over the renderer's own. Fail is called when there is neither, ahead of the
// dereference.
const Mesh& SourceOf(const MeshRenderer& renderer, const Mesh* mesh) {
  if (!mesh && !renderer.GetMesh()) Fail(renderer.GetNode()->Path() + " has no mesh to recolour");
  return mesh ? *mesh : *renderer.GetMesh();
}

void Recolor(MeshRenderer& renderer, const Mesh* mesh, const std::vector<MeshColor>& entries) {
  const std::vector<Color> source = SourceOf(renderer, mesh).Colors();
  std::vector<Color> colors = renderer.Colors();
  for (const MeshColor& entry : entries) {
    // The mark becomes the paint's alpha, so a replaced vertex still carries its mark.
    const Color paint = entry.color.WithAlpha(entry.targetAlpha);
    for (size_t i = 0; i < source.size(); ++i) {
      if (!HasMark(source[i], entry.targetAlpha)) continue;
      // Doubling makes 0.5 neutral: a source channel of 0.25 with a paint of 0.8 gives 0.4. It
      // reads `source`, not `colors`, so repeated calls do not darken the result. at() throws if
      // the renderer has fewer colours than the source.
      colors.at(i) = entry.method == MeshColor::kMultiply ? source[i] * 2 * paint : paint;
    }
  }
  renderer.SetColors(std::move(colors));
}

}  // namespace

void MeshColor::Describe(TypeBuilder<MeshColor>& type) {
  type.Fields<&MeshColor::targetAlpha, &MeshColor::color, &MeshColor::method>();
}

void MeshVertexColorProp::Describe(TypeBuilder<MeshVertexColorProp>& type) {
  using T = MeshVertexColorProp;
  type.Field<&T::meshFilter>().Shorthand();
  type.Field<&T::mesh>().Optional();
  type.Field<&T::defaultColor>();
}

void MeshVertexColorProp::UpdateColor(const std::vector<MeshColor>& colors) const {
  Recolor(*meshFilter, mesh, colors);
}

void SkinMeshVertexColorProp::Describe(TypeBuilder<SkinMeshVertexColorProp>& type) {
  using T = SkinMeshVertexColorProp;
  type.Field<&T::skinMesh>().Optional().Shorthand();
  type.Field<&T::mesh>().Optional();
  type.Fields<&T::alpha, &T::color, &T::defaultColor>();
}

void SkinMeshVertexColorProp::UpdateColor(const std::vector<MeshColor>& colors) const {
  // An absent renderer makes the call do nothing, whereas MeshVertexColorProp needs its renderer
  // to be set.
  if (skinMesh) Recolor(*skinMesh, mesh, colors);
}

void MeshVertexColor::Describe(TypeBuilder<MeshVertexColor>& type) {
  type.Base<Component>();
  type.Field<&MeshVertexColor::target>().Shorthand();
}

void MeshVertexColor::UpdateColor(Color color1, Color color2) {
  constexpr float kMainMark = 0.5f, kSecondMark = 0.4f;
  target.UpdateColor({{kMainMark, color1, MeshColor::kMultiply}, {kSecondMark, color2, MeshColor::kMultiply}});
}

void SkinMeshVertexColor::Describe(TypeBuilder<SkinMeshVertexColor>& type) {
  type.Base<Component>();
  type.Field<&SkinMeshVertexColor::target>().Shorthand();
}

void SkinMeshVertexColorDirect::Describe(TypeBuilder<SkinMeshVertexColorDirect>& type) {
  type.Base<Component>();
  type.Field<&SkinMeshVertexColorDirect::target>().Shorthand();
}

// Needs tgt.skinMesh to be set, and a mark in `alpha` for each entry of `color`; at() throws if
// one is lacking, before the renderer is changed.
void SkinMeshVertexColorDirect::UpdateMesh(const SkinMeshVertexColorProp& tgt) {
  const Mesh& source = SourceOf(*tgt.skinMesh, tgt.mesh);
  std::vector<Color> colors = source.Colors();
  for (size_t i = 0; i < tgt.color.size(); ++i) {
    const float mark = tgt.alpha.at(i);
    for (Color& vertex : colors) {
      // Painting sets the alpha to exactly the mark, and later pairs test that new alpha: a vertex
      // of 0.46 painted for 0.5 no longer matches a later mark of 0.42.
      if (HasMark(vertex, mark)) vertex = tgt.color[i].WithAlpha(mark);
    }
  }
  // The mesh goes first, so that the colours taken from it are set on a renderer that already
  // draws it.
  tgt.skinMesh->SetMesh(&source);
  tgt.skinMesh->SetColors(std::move(colors));
}

}  // namespace VellPackage
