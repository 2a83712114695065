#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

// The parts of a mesh are marked by the alpha of their vertices. Recolouring reads the marks from the shared `mesh` and
// writes to the renderer's own colours, so it never drifts and never touches another renderer.
namespace VellPackage {

// The colour for the vertices of one mark.
struct MeshColor {
  // Multiplying shades the colour by the vertex's own, mid grey being neutral. Any other method replaces.
  static constexpr int kReplace = 0, kMultiply = 1;

  static void Describe(TypeBuilder<MeshColor>& type);
  MeshColor() = default;
  MeshColor(float a, Color col, int method) : targetAlpha(a), color(col), method(method) {}

  float targetAlpha = 0;
  // Its alpha is not used.
  Color color;
  int method = kReplace;
};

// A plain mesh that can be recoloured. In data the renderer's path is enough; `mesh` is then the one that it draws.
struct MeshVertexColorProp {
  static void Describe(TypeBuilder<MeshVertexColorProp>& type);

  // Later entries win, and vertices that no entry matches stay as they are.
  void UpdateColor(const std::vector<MeshColor>& colors) const;
  void UpdateColor() const { UpdateColor(defaultColor); }

  Handle<MeshRenderer> meshFilter;
  const Mesh* mesh = nullptr;
  std::vector<MeshColor> defaultColor;
};

// The same for a skinned mesh, which may be absent.
struct SkinMeshVertexColorProp {
  static void Describe(TypeBuilder<SkinMeshVertexColorProp>& type);

  void UpdateColor(const std::vector<MeshColor>& colors) const;
  void UpdateColor() const { UpdateColor(defaultColor); }

  Handle<SkinnedMeshRenderer> skinMesh;
  const Mesh* mesh = nullptr;
  // Pairs of a mark and its colour, for SkinMeshVertexColorDirect.
  std::vector<float> alpha;
  std::vector<Color> color;
  std::vector<MeshColor> defaultColor;
};

// Furniture in two colours.
class MeshVertexColor : public Component {
 public:
  static void Describe(TypeBuilder<MeshVertexColor>& type);

  // For the marks 0.5 and 0.4.
  void UpdateColor(Color color1, Color color2);
  void UpdateMeshInEditor() { target.UpdateColor(); }

  MeshVertexColorProp target;
};

class SkinMeshVertexColor : public Component {
 public:
  static void Describe(TypeBuilder<SkinMeshVertexColor>& type);

  void UpdateMeshInEditor() { target.UpdateColor(); }

  SkinMeshVertexColorProp target;
};

// Paints a skinned mesh afresh from its source, without shading.
class SkinMeshVertexColorDirect : public Component {
 public:
  static void Describe(TypeBuilder<SkinMeshVertexColorDirect>& type);

  void UpdateMesh(const SkinMeshVertexColorProp& tgt);
  void UpdateMeshInEditor() { UpdateMesh(target); }

  SkinMeshVertexColorProp target;
};

}  // namespace VellPackage
