#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/numbers/Math.h"
#include "engine/paint/BoxStyle.h"
#include "engine/paint/PaintVertex.h"
#include "engine/paint/PartialFill.h"

namespace engine {

class FontFace;
class PaintSurface;
class Texture;
struct Stamp;

// How a painter looks at the world. It draws into the framebuffer, viewport and scissor that are set when it begins.
struct PaintView {
  Mat4 viewProjection{1};  // world to clip space
  float worldPerUnit = 1;  // the canvas's world scale; whatever is drawn at this scale is pixel-exact
  bool depthTest = false;  // hide behind meshes; depth is never written
};

// Draws flat, anti-aliased things in order and in as few batches as it can. Coordinates are local units with y up;
// colours are not premultiplied. Sprites and texts draw themselves through it (Sprite::Draw, TextLayout::Draw).
class Painter {
 public:
  // The painter of the canvases.
  static Painter& Shared();
  // A second one for flat things in the 3D world, which may be drawn in the middle of a canvas.
  static Painter& InWorld();

  // Begin resets transform, alpha, clip and fill. End submits what is left and leaves scissor and blending off.
  void Begin(const PaintView& view);
  void End();
  // Submits what is queued, so that other drawing (a mesh between two graphics) can follow in order.
  void Flush();

  void SetTransform(const Mat4& localToWorld);
  // Multiplies the alpha of all that follows.
  void SetAlpha(float alpha);
  // Limits what follows to a share of `area` (local units), until ClearFill.
  void SetFill(const Rect& area, PartialFill fill);
  void ClearFill();

  // Narrows the clip to the screen bounds of `rect` under the current transform. Only the innermost rounded clip
  // keeps its corners.
  void PushClip(const Rect& rect, float radius = 0);
  void PopClip();
  // The current clip in pixels of the framebuffer.
  Rect ClipPixels() const;
  // False when nothing of `rect` can show, so that the caller may skip it.
  bool IsVisible(const Rect& rect) const;

  void DrawRect(const Rect& rect, Color color);
  void DrawBox(const Rect& rect, const BoxStyle& style);
  void DrawCircle(Vec2 center, float radius, Color color);
  void DrawGradient(const Rect& rect, Color bottom, Color top);
  // A soft shadow that fades out over `blur` units around a rounded rectangle.
  void DrawShadow(const Rect& rect, float radius, float blur, Color color);
  void DrawLine(Vec2 from, Vec2 to, float width, Color color);
  // A smooth-edged polygon whose every corner can be seen from `center`.
  void DrawPolygon(std::span<const Vec2> outline, Vec2 center, Color color);
  // The texture's colours count as premultiplied, which is what a camera renders over a clear background.
  void DrawTexture(const Rect& rect, const Texture& texture, Color tint = {1, 1, 1, 1},
                   const Rect& uv = Rect{{0, 0}, {1, 1}});
  // Three vertices a triangle, with hard edges.
  void DrawTriangles(std::span<const PaintVertex> vertices, const Texture* texture = nullptr);

  // `size` is the font's em and `outline` the distance by which the shape grows, both in units. A colour glyph is
  // multiplied by `color`.
  void DrawGlyph(const FontFace& face, uint32_t glyph, Vec2 pen, float size, Color color, float outline = 0);
  // Draws a picture smoothly at any smaller size. It is remembered by its address, so it must live for the whole run.
  void DrawPicture(const Rect& rect, const Stamp& picture, Color tint = {1, 1, 1, 1});

  ~Painter();

 private:
  Painter();

  std::unique_ptr<PaintSurface> surface_;
};

}  // namespace engine
