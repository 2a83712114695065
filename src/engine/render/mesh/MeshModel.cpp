/*
 * Walks a tree of parts and gathers its triangles into one surface and one shadow geometry. For
 * each part, Add settles the inherited context and makes the shape once, AddMirrored branches over
 * the mirror axes, AddCopies places each copy, and AddShape appends it before the children go
 * through Add in turn. The context travels by value, so changes reach descendants and never
 * siblings. Fine and coarse builds visit the parts in the same order, which lets Recolored match
 * them by number.
 */
#include "engine/render/mesh/MeshModel.h"

#include <algorithm>

#include "engine/render/mesh/MeshPart.h"
#include "engine/render/mesh/Shapes.h"

namespace engine {
namespace {

constexpr float kUnmarked = 1;
constexpr float kGlowMark = 0;
// Stays on painted vertices, since skin is lit in its own way.
constexpr float kSkinMark = 0.9f;

// What a part inherits from the groups around it.
struct Context {
  Mat4 transform{1};
  std::optional<Color> color;
  float mark = kUnmarked;
  OrderedMap<float, Color> paint;
  std::string bone;
  // Mirrored in x an odd number of times.
  bool otherSide = false;
};

// Marked vertices are mid grey unless data shades them, so that they take exactly the colour they are given later.
Color VertexColor(const Context& context) {
  constexpr Color kMidGrey{0.5f, 0.5f, 0.5f, 1};
  const bool awaitsColor = context.mark != kUnmarked && context.mark != kGlowMark;
  const Color color = context.color.value_or(awaitsColor ? kMidGrey : Color::White());
  const Color* paint = context.paint.Find(context.mark);
  if (!paint) return color.WithAlpha(context.mark);
  // Doubling makes mid grey neutral: 0.5 * 2 * 0.8 gives the paint's own 0.8, while a part shaded
  // to 0.25 comes out at 0.4.
  return (color * 2 * *paint).WithAlpha(context.mark == kSkinMark ? kSkinMark : kUnmarked);
}

// The mirror image of a part on "armL" belongs to "armR".
std::string BoneName(const Context& context) {
  std::string name = context.bone;
  // A name without a final capital L or R is left alone, so both sides share that bone.
  if (context.otherSide && (name.ends_with('L') || name.ends_with('R'))) name.back() = name.back() == 'L' ? 'R' : 'L';
  return name;
}

Geometry ShadowPatch(const MeshPart& part) {
  constexpr Color kShadow{0.10f, 0.16f, 0.24f, 0.2f};
  constexpr float kBlurShare = 0.16f;
  constexpr float kWidestBlur = 0.35f;
  // Clear of the paths and lines that are laid on the ground.
  constexpr float kLift = 0.04f;
  const float narrowest = std::min(part.shadow->x, part.shadow->y);
  // Without a given rounding the narrow ends are fully round: 4 by 3 has a radius of 1.5. Its blur
  // would be 0.48 and is held to 0.35.
  const float radius = part.round > 0 ? part.round : narrowest / 2;
  Geometry patch = Shapes::SoftPatch(*part.shadow, radius, std::min(narrowest * kBlurShare, kWidestBlur));
  for (MeshVertex& vertex : patch.vertices) {
    vertex.position.y = kLift;
    vertex.color = vertex.color * part.color.value_or(kShadow);
  }
  return patch;
}

int CoarseSides(int sides) {
  constexpr int kFewest = 5;
  // 16 sides become 8 and 8 become 5, but 4 stay 4: the result never exceeds what was asked for.
  return std::max(sides / 2, std::min(sides, kFewest));
}

bool IsTiny(const Geometry& shape, const Mat4& transform) {
  constexpr float kSmallestSeen = 0.075f;
  // Measures the diagonal of the shape's box after scaling. A cube of 0.04 has about 0.069 and is
  // tiny; one of 0.05 has about 0.087 and stays.
  return glm::length(glm::mat3(transform) * shape.Extent().Size()) < kSmallestSeen;
}

class ModelBuilder {
 public:
  ModelBuilder(MeshModel& model, MeshDetail detail) : model_(model), detail_(detail) {}

  void Add(const MeshPart& part, Context context) {
    // A mark starts from mid grey, not from the colour of the group around it.
    if (part.mark) context.color.reset();
    if (part.color) context.color = part.color;
    for (const auto& [mark, color] : part.paint) context.paint.Set(mark, color);
    if (!part.bone.empty()) context.bone = part.bone;
    context.mark = part.glow ? kGlowMark : part.mark.value_or(context.mark);
    AddMirrored(part, part.Shape(detail_ == MeshDetail::Fine ? part.sides : CoarseSides(part.sides)), context,
                part.mirror);
  }

 private:
  void AddMirrored(const MeshPart& part, const Geometry& shape, Context context, std::string_view axes) {
    if (axes.empty()) return AddCopies(part, shape, context);
    // Each axis doubles the result: "xz" gives the plain part, then z, x and both. The flip comes
    // before the part's own placement, so the mirror plane passes through the group's origin.
    AddMirrored(part, shape, context, axes.substr(1));
    const int axis = Clamp(axes.front() - 'x', 0, 2);
    context.transform[axis] *= -1;
    context.otherSide ^= axis == 0;
    AddMirrored(part, shape, context, axes.substr(1));
  }

  void AddCopies(const MeshPart& part, const Geometry& shape, const Context& parent) {
    const PartCopies& copies = part.copies;
    const Mat4 placement = part.Placement(shape.Extent());
    for (int i = 0; i < copies.count; ++i) {
      // Three centred copies stand at steps -1, 0 and 1, four at -1.5 to 1.5; otherwise they count
      // up from 0.
      const float steps = copies.centered ? i - (copies.count - 1) / 2.f : i;
      Context context = parent;
      // The step lies outside the placement, so turned copies swing around the group's origin
      // instead of spinning in place.
      context.transform *= ComposeMatrix(copies.step * steps, FromEuler(copies.turn * steps), Vec3(1)) * placement;
      if (!copies.colors.empty()) context.color = copies.colors[i % copies.colors.size()];
      AddShape(shape, context);
      if (part.shadow) model_.shadows.Append(ShadowPatch(part), context.transform);
      for (const MeshPart& child : part.parts) Add(child, context);
    }
  }

  void AddShape(const Geometry& shape, const Context& context) {
    // Recorded even when nothing is added, so that part numbers agree between details. Parts of
    // 24, 0 and 10 vertices give 0, 24, 24 and, from Build, 34.
    const size_t first = model_.layout.partStarts.emplace_back(model_.surface.vertices.size());
    if (shape.IsEmpty()) return;
    const Color color = VertexColor(context);
    const int bone = context.bone.empty() ? 0 : BoneNumber(BoneName(context));
    // Comes after the bone is numbered, so a coarse model lists the same bones in the same order.
    if (detail_ == MeshDetail::Coarse && IsTiny(shape, context.transform)) return;
    model_.surface.Append(shape, context.transform);
    for (MeshVertex& vertex : std::span(model_.surface.vertices).subspan(first)) {
      vertex.color = color;
      vertex.bone = bone;
      IncludeInBone(bone, vertex.position);
    }
  }

  int BoneNumber(const std::string& name) {
    std::vector<std::string>& names = model_.layout.boneNames;
    const size_t index = std::ranges::find(names, name) - names.begin();
    if (index == names.size()) names.push_back(name);
    return index + 1;
  }

  void IncludeInBone(size_t bone, const Vec3& position) {
    MeshLayout& layout = model_.layout;
    layout.boneBounds.resize(layout.boneNames.size() + 1);
    std::optional<Bounds>& bounds = layout.boneBounds[bone];
    if (!bounds) bounds = Bounds{position, position};
    bounds->Include(position);
  }

  MeshModel& model_;
  MeshDetail detail_;
};

}  // namespace

MeshModel MeshModel::Build(const MeshPart& root, MeshDetail detail) {
  MeshModel model;
  ModelBuilder(model, detail).Add(root, {});
  MeshLayout& layout = model.layout;
  layout.partStarts.push_back(model.surface.vertices.size());
  layout.hasSurface = !model.surface.IsEmpty();
  layout.hasShadows = !model.shadows.IsEmpty();
  layout.bounds = model.surface.Extent();
  layout.shadowBounds = model.shadows.Extent();
  return model;
}

std::vector<Color> MeshLayout::Recolored(const MeshLayout& fine, std::span<const Color> fineColors) const {
  std::vector<Color> colors(VertexCount());
  for (size_t part = 0; part + 1 < partStarts.size(); ++part) {
    for (size_t i = partStarts[part]; i < partStarts[part + 1]; ++i) {
      // AddShape gives a part one colour, so its first fine vertex can speak for a coarse part
      // with fewer vertices. If the second part starts at 24 in fine and 12 in coarse, coarse
      // vertex 12 takes fine colour 24.
      colors[i] = fineColors[this == &fine ? i : fine.partStarts[part]];
    }
  }
  return colors;
}

}  // namespace engine
