#pragma once

#include <memory>
#include <optional>

#include "engine/font/FontFace.h"
#include "engine/paint/Sprite.h"

namespace engine {

class Mesh;

// The sprite that a name such as "emoji:🪙" spells out (see Sprite::Find); none when it spells no such thing.
std::unique_ptr<Asset> MakeNamedSprite(const std::string& name);

// An emoji, an icon, or a few letters, fitted into the middle of the rectangle.
class GlyphSprite : public Sprite {
 public:
  static std::unique_ptr<GlyphSprite> Emoji(std::string_view emoji);
  static std::unique_ptr<GlyphSprite> Icon(std::string_view name);
  static std::unique_ptr<GlyphSprite> Letters(std::string_view letters);

  bool IsPlainIcon() const override { return !face_->IsColor(); }
  void Draw(Painter& painter, const Rect& rect, Color tint) const override;

 private:
  GlyphSprite() = default;

  // `height` and `middle` are the glyphs' extent and the height of their middle above the baseline, in ems.
  static std::unique_ptr<GlyphSprite> Make(const FontFace* face, std::string_view text, float height, float middle);

  const FontFace* face_ = nullptr;
  std::vector<ShapedGlyph> glyphs_;
  Vec2 extent_{0};
  float middle_ = 0;
};

// The picture of a mesh, rendered when it is first drawn.
class MeshSprite : public Sprite {
 public:
  explicit MeshSprite(const Mesh& mesh);

  void Draw(Painter& painter, const Rect& rect, Color tint) const override;

 private:
  const Mesh& mesh_;
  mutable std::optional<Stamp> picture_;
};

}  // namespace engine
