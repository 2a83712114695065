/*
 * Turns a name such as "icon:settings" into a sprite, or into null when the name doesn't parse or
 * what it asks for is not found. MakeNamedSprite picks a maker from the text before the colon.
 * Circles, boxes and atlas entries become an ordinary Sprite of one layer, while glyphs and meshes
 * get subclasses whose Draw fits them into the given rectangle without distortion.
 */
#include "engine/paint/NamedSprites.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/font/FontLibrary.h"
#include "engine/paint/Painter.h"
#include "engine/render/Drawing.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// A layer that shows another sprite passes on that sprite's size; other layers leave Sprite's
// default of 48 by 48.
std::unique_ptr<Sprite> OfOneLayer(const SpriteLayer& layer) {
  auto sprite = std::make_unique<Sprite>();
  sprite->layers = {layer};
  if (layer.sprite) sprite->size = layer.sprite->size;
  return sprite;
}

std::unique_ptr<Sprite> MakeBox(std::string_view radius) {
  const std::optional<int> units = ParseInt(radius);
  return units ? OfOneLayer({.radius = static_cast<float>(*units)}) : nullptr;
}

std::unique_ptr<Sprite> MakeFromMesh(const std::string& name) {
  const Mesh* mesh = Assets::Find<Mesh>(name);
  return mesh ? std::make_unique<MeshSprite>(*mesh) : nullptr;
}

std::unique_ptr<Sprite> MakeFromAtlas(const std::string& name) {
  // The first slash splits the name: "ui/coin" looks up "coin" in the atlas "ui".
  const size_t slash = name.find('/');
  const SpriteAtlas* atlas = slash == name.npos ? nullptr : Assets::Find<SpriteAtlas>(name.substr(0, slash));
  const Sprite* sprite = atlas ? atlas->GetSprite(name.substr(slash + 1)) : nullptr;
  return sprite ? OfOneLayer({.sprite = sprite}) : nullptr;
}

}  // namespace

std::unique_ptr<Asset> MakeNamedSprite(const std::string& name) {
  if (name == "circle") return OfOneLayer({.shape = SpriteLayer::Shape::Circle});
  // Only the first colon splits, so "text:a:b" shows "a:b", and the slash in "mesh:House/burger"
  // is not taken for an atlas.
  const size_t colon = name.find(':');
  if (colon == name.npos) return MakeFromAtlas(name);

  const std::string kind = name.substr(0, colon);
  const std::string rest = name.substr(colon + 1);
  if (kind == "emoji") return GlyphSprite::Emoji(rest);
  if (kind == "icon") return GlyphSprite::Icon(rest);
  if (kind == "text") return GlyphSprite::Letters(rest);
  if (kind == "mesh") return MakeFromMesh(rest);
  if (kind == "box") return MakeBox(rest);
  return nullptr;
}

std::unique_ptr<GlyphSprite> GlyphSprite::Emoji(std::string_view emoji) {
  // The font's pictures are 128 pixels high at an em of 109, and reach 101 above the baseline.
  constexpr float kHeight = 128.0f / 109;
  // Half of 128 below the top is 101 - 64 = 37 pixels above the baseline, about 0.34 em.
  constexpr float kMiddle = (101.0f - 64) / 109;
  return Make(FontLibrary::Emoji(), emoji, kHeight, kMiddle);
}

// The icon font turns each icon's name into one ligature, and leaves other words as they are.
std::unique_ptr<GlyphSprite> GlyphSprite::Icon(std::string_view name) {
  constexpr float kNativeSide = 32;
  std::unique_ptr<GlyphSprite> icon = Make(FontLibrary::Icons(), name, 1, 0.5f);
  if (!icon || icon->glyphs_.size() != 1) return nullptr;
  icon->size = Vec2(kNativeSide);
  return icon;
}

std::unique_ptr<GlyphSprite> GlyphSprite::Letters(std::string_view letters) {
  const std::u32string characters = DecodeUtf8(letters);
  // The first character picks the face for all the letters, and Make refuses the text if that face
  // lacks a later one.
  return characters.empty() ? nullptr : Make(Font::Default().FaceFor(characters[0]), letters, 1, Font::kMiddleHeight);
}

std::unique_ptr<GlyphSprite> GlyphSprite::Make(const FontFace* face, std::string_view text, float height,
                                               float middle) {
  if (!face) return nullptr;
  std::unique_ptr<GlyphSprite> sprite(new GlyphSprite);
  sprite->face_ = face;
  sprite->glyphs_ = face->Shape(text);
  sprite->extent_.y = height;
  sprite->middle_ = middle;
  for (const ShapedGlyph& shaped : sprite->glyphs_) {
    if (shaped.glyph == ShapedGlyph::kMissing) return nullptr;
    sprite->extent_.x += shaped.advance;
  }
  // Zero width, as from empty text, gives no sprite, because Draw divides by the extent.
  return sprite->extent_.x > 0 ? std::move(sprite) : nullptr;
}

void GlyphSprite::Draw(Painter& painter, const Rect& rect, Color tint) const {
  // The tighter side sets the em: an extent of 1 by 1 in a rectangle of 40 by 20 gives min(40, 20)
  // = 20.
  const float em = std::min(rect.Width() / extent_.x, rect.Height() / extent_.y);
  Vec2 pen = rect.Center() - Vec2(extent_.x / 2, middle_) * em;
  for (const ShapedGlyph& shaped : glyphs_) {
    painter.DrawGlyph(*face_, shaped.glyph, pen + Vec2(shaped.offsetX, shaped.offsetY) * em, em, tint);
    pen.x += shaped.advance * em;
  }
}

MeshSprite::MeshSprite(const Mesh& mesh) : mesh_(mesh) {
  constexpr float kNativeSide = 96;
  size = Vec2(kNativeSide);
}

void MeshSprite::Draw(Painter& painter, const Rect& rect, Color tint) const {
  constexpr int kPictureSide = 320;
  if (!picture_) {
    // Things queued earlier must be submitted before the mesh is rendered, or they would lose
    // their place in the order.
    painter.Flush();
    const Gpu::TargetScope scope;
    // Filled once and then left alone, since DrawPicture remembers the stamp by its address.
    picture_ = Stamp{RenderMeshIcon(mesh_, kPictureSide, kPictureSide)};
  }
  painter.DrawPicture(SquareIn(rect), *picture_, tint);
}

}  // namespace engine
