#pragma once

#include "core/Prelude.h"
#include "engine/paint/PaintVertex.h"
#include "engine/widgets/Graphic.h"

namespace engine {
class Texture;
}  // namespace engine

namespace VellPackage {

// A graphic made of free quads, such as the shape of a player's abilities.
class UIPolygon : public Graphic {
 public:
  // Corners are in the graphic's own units, or shares of the size of `ratioRect` where one is given.
  struct Polygon {
    static void Describe(TypeBuilder<Polygon>& type);
    static Vec2 PosToRatio(Vec2 pos, Vec2 size) { return pos * size; }

    Polygon() = default;
    Polygon(Vec2 p1, Vec2 p2, Vec2 p3, Handle<Node> ratioRect) : Polygon(p1, p2, p3, p1, ratioRect) {}
    Polygon(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Handle<Node> ratioRect);

    Vec2 v1{0}, v2{0}, v3{0}, v4{0};
    Vec2 u1{0}, u2{0}, u3{0}, u4{0};
  };
  using Corners = std::array<Vec2, 4>;

  static void Describe(TypeBuilder<UIPolygon>& type);

  // None stands for plain white.
  const Texture* MainTexture() const { return m_Texture.get(); }
  const std::shared_ptr<const Texture>& GetTexture() const { return m_Texture; }
  void SetTexture(std::shared_ptr<const Texture> texture) { m_Texture = std::move(texture); }

  std::array<PaintVertex, 4> SetVbo(const Corners& vertices, const Corners& uvs) const;
  void Paint(Painter& painter) override;

  std::vector<Polygon> poly;

 private:
  std::shared_ptr<const Texture> m_Texture;
};

}  // namespace VellPackage
