/*
 * Turns boxes, lines, polygons, glyphs and pictures into flat or stamped quads and triangles for a
 * PaintSurface, which holds the transform, clip, fill and queue. Rounded boxes, circles and
 * shadows go through AddSlices, which stretches one small corner picture over the whole shape.
 * Glyphs and pictures are placed as whole stamps instead. Each stamp is requested by a key of
 * whole numbers plus the address of its source, so equal requests can share one picture. Drawing
 * belongs between Begin and End, and order matters, because later things cover earlier ones.
 */
#include "engine/paint/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/font/FontFace.h"
#include "engine/paint/gpu/CornerShape.h"
#include "engine/paint/gpu/PaintSurface.h"

namespace engine {
namespace {

// A rounded rectangle's measures in units; see CornerShape.
struct Outline {
  float radius = 0;
  float border = 0;
  float lip = 0;
  float blur = 0;
};

int Round(float value) { return static_cast<int>(std::lround(value)); }

Rect Inflated(const Rect& rect, float distance) { return {rect.min - distance, rect.max + distance}; }

CornerShape ToPixels(const Outline& outline, float scale) {
  // A measure above zero keeps at least one pixel, so a border of 0.3 pixels becomes 1 instead of
  // vanishing. The radius may round to 0, which is just a square corner.
  const auto atLeastOne = [scale](float units) { return units > 0 ? std::max(1, Round(units * scale)) : 0; };
  return {Round(outline.radius * scale), atLeastOne(outline.border), atLeastOne(outline.lip), atLeastOne(outline.blur)};
}

// Draws a rounded rectangle as three by three slices of one corner's picture.
void AddSlices(PaintSurface& surface, const Rect& rect, Outline outline, Color color) {
  constexpr float kLargestCorner = 256;
  const Vec2 halfSize = (rect.max - rect.min) / 2.0f;
  // Written as a negated test so that a NaN size is turned away too.
  if (!(halfSize.x > 0 && halfSize.y > 0) || color.a <= 0) return;
  outline.radius = std::clamp(outline.radius, 0.0f, std::min(halfSize.x, halfSize.y));
  const float extent = std::max(outline.radius, outline.border) + outline.lip + outline.blur;
  // Caps the corner picture's measures at about 256 pixels; larger corners are rasterized coarser
  // and stretched. A radius of 400 units at a raster scale of 1 gives 256 / 400 = 0.64, so 256
  // pixels.
  const float scale = std::min(surface.Grid().RasterScale(), kLargestCorner / std::max(extent, 1e-6f));
  const CornerShape shape = ToPixels(outline, scale);
  // The key must hold every measure that Rasterize reads, or different shapes would share a
  // picture. The null source sets corners apart from glyphs and pictures.
  const PlacedStamp stamp = surface.Place({nullptr, {shape.radius, shape.border, shape.lip, shape.blur}},
                                          [&shape] { return shape.Rasterize(); });

  const float margin = shape.Margin() / scale;
  // Slices stop at the middle so that opposite ones don't overlap. With a lip only the bottom row
  // is drawn, so that row may take the full height.
  const Vec2 inset = glm::min(Vec2(shape.InsetX(), shape.InsetY()) / scale,
                              shape.lip > 0 ? Vec2(halfSize.x, 2 * halfSize.y) : halfSize);
  const Vec2 edges[] = {rect.min - margin, rect.min + inset, rect.max - inset, rect.max + margin};
  const Vec2 cornerEnd = stamp.corner + stamp.size - 1.0f;
  // The middle of the last texel, which belongs to the straight stretch. With a stamp from 0 to
  // 10, the left slice reads 0 to 9, the middle one stays at 9.5 and the right one runs back from
  // 9 to 0, mirroring the corner.
  const Vec2 straight = cornerEnd + 0.5f;
  const Vec2 from[] = {stamp.corner, straight, cornerEnd};
  const Vec2 to[] = {cornerEnd, straight, stamp.corner};
  for (int y = 0; y < (shape.lip > 0 ? 1 : 3); ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1) continue;
      surface.AddStamp({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, {from[x].x, from[y].y},
                       {to[x].x, to[y].y}, color);
    }
  }
  // A border is hollow and a lip lies only along the bottom, so neither gets a filled centre.
  if (shape.border == 0 && shape.lip == 0) surface.AddFlat({edges[1], edges[2]}, color);
}

void AddWholeStamp(PaintSurface& surface, const Rect& rect, const PlacedStamp& stamp, Color color) {
  // Swaps top and bottom, because these bitmaps start with their top row while y points up.
  surface.AddStamp(rect, stamp.corner + Vec2(0, stamp.size.y), stamp.corner + Vec2(stamp.size.x, 0), color);
}

Vec2 Perpendicular(Vec2 direction) {
  const float length = glm::length(direction);
  return length > 0 ? Vec2(direction.y, -direction.x) / length : Vec2(0);
}

// The step from a polygon's corner that moves both of its edges outward by one unit.
Vec2 Mitre(std::span<const Vec2> outline, size_t index, Vec2 center) {
  constexpr float kSharpestCorner = 0.25f;
  const Vec2 corner = outline[index];
  const auto outward = [&](Vec2 neighbour) {
    const Vec2 normal = Perpendicular(neighbour - corner);
    // Turning the normal away from the centre makes the result independent of the outline's
    // winding.
    return glm::dot(normal, corner - center) < 0 ? -normal : normal;
  };
  const Vec2 before = outward(outline[(index + outline.size() - 1) % outline.size()]);
  const Vec2 after = outward(outline[(index + 1) % outline.size()]);
  // At a right angle the normals (1, 0) and (0, 1) give (1, 1) / 1, which moves both edges by one.
  // The lower bound on the divisor keeps the step short at a needle-sharp corner, where it would
  // otherwise grow without limit.
  return (before + after) / std::max(1 + glm::dot(before, after), kSharpestCorner);
}

}  // namespace

// Neither is ever destroyed: their textures and buffers go with the GL context, which may be gone first.
Painter& Painter::Shared() {
  static Painter* const painter = new Painter;
  return *painter;
}

Painter& Painter::InWorld() {
  static Painter* const painter = new Painter;
  return *painter;
}

Painter::Painter() : surface_(std::make_unique<PaintSurface>()) {}

Painter::~Painter() = default;

void Painter::Begin(const PaintView& view) { surface_->Begin(view); }

void Painter::End() {
  Flush();
  Gpu::SetBlend(Gpu::Blend::Off);
}

void Painter::Flush() { surface_->Flush(); }

void Painter::SetTransform(const Mat4& localToWorld) { surface_->SetTransform(localToWorld); }

void Painter::SetAlpha(float alpha) { surface_->SetAlpha(alpha); }

void Painter::SetFill(const Rect& area, PartialFill fill) {
  // A full share needs no region, but an earlier fill must still be removed.
  if (fill.method == PartialFill::Method::None || fill.amount >= 1) return ClearFill();
  surface_->SetFill(FillRegion(area, fill));
}

void Painter::ClearFill() { surface_->SetFill(std::nullopt); }

void Painter::PushClip(const Rect& rect, float radius) { surface_->PushClip(rect, radius); }

void Painter::PopClip() { surface_->PopClip(); }

Rect Painter::ClipPixels() const { return surface_->ClipPixels(); }

bool Painter::IsVisible(const Rect& rect) const { return surface_->IsVisible(rect); }

void Painter::DrawRect(const Rect& rect, Color color) {
  // Off the pixel grid the edges need smoothing, which the slices bring; on it, snapping makes a
  // plain quad sharp.
  if (!surface_->Grid().IsExact()) return AddSlices(*surface_, rect, {}, color);
  if (color.a > 0) surface_->AddFlat(surface_->Grid().Snap(rect), color);
}

void Painter::DrawBox(const Rect& rect, const BoxStyle& style) {
  if (style.radius <= 0 && style.border <= 0 && style.lip <= 0) return DrawRect(rect, style.color);
  const PixelGrid& grid = surface_->Grid();
  const Rect box = grid.Snap(rect);
  // A whole number of pixels keeps the face's lower edge on the grid: a lip of 3 at a raster scale
  // of 1.5 is 4.5 pixels, rounded to 5, or 3.33 units.
  const float lip = Round(style.lip * grid.RasterScale()) / grid.RasterScale();
  const Rect face{box.min + Vec2(0, lip), box.max};
  const Vec2 faceSize = face.max - face.min;
  // Bounded by the face, not the box, so that lip and face share one curve: a box of 100 by 40
  // with a lip of 4 allows at most 18.
  const float radius = std::min({style.radius, faceSize.x / 2, faceSize.y / 2});
  if (lip > 0) {
    const Color shaded = (style.color * style.lipShade).WithAlpha(style.color.a);
    AddSlices(*surface_, box, {.radius = radius, .lip = lip}, shaded);
  }
  // Under a solid border the face stops short, or its colour would show in the border's smoothed edge.
  const float tuck = style.borderColor.a >= 1 ? std::clamp(style.border / 2, 0.0f, 1 / grid.RasterScale()) : 0;
  AddSlices(*surface_, Inflated(face, -tuck), {.radius = radius - tuck}, style.color);
  if (style.border > 0) AddSlices(*surface_, face, {.radius = radius, .border = style.border}, style.borderColor);
}

void Painter::DrawCircle(Vec2 center, float radius, Color color) {
  AddSlices(*surface_, Inflated({center, center}, radius), {.radius = radius}, color);
}

void Painter::DrawGradient(const Rect& rect, Color bottom, Color top) {
  surface_->AddFlat(std::array<PaintVertex, 4>{
      {{rect.min, bottom}, {{rect.max.x, rect.min.y}, bottom}, {rect.max, top}, {{rect.min.x, rect.max.y}, top}}});
}

void Painter::DrawShadow(const Rect& rect, float radius, float blur, Color color) {
  // The fade straddles the edge: with a blur of 8 it starts 8 units outside, has half strength on
  // the edge and is full 8 units inside, if the rectangle is that deep.
  AddSlices(*surface_, rect, {.radius = radius, .blur = blur}, color);
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
  // For a line without length this is zero, so the polygon collapses and nothing shows.
  const Vec2 side = Perpendicular(to - from) * (width / 2);
  DrawPolygon(std::array{from + side, to + side, to - side, from - side}, (from + to) / 2.0f, color);
}

void Painter::DrawPolygon(std::span<const Vec2> outline, Vec2 center, Color color) {
  const float pixelsPerUnit = surface_->Grid().PixelsPerUnit();
  if (outline.size() < 3 || !(pixelsPerUnit > 0)) return;
  for (size_t i = 0; i < outline.size(); ++i) {
    const size_t next = (i + 1) % outline.size();
    // The fringe runs half a pixel to either side of the true edge, fading from full colour to
    // none. At 2 pixels per unit that is 0.25 units each way. Neighbouring edges compute the same
    // step for a shared corner, so no gap opens between them.
    const Vec2 fromFringe = Mitre(outline, i, center) * (0.5f / pixelsPerUnit);
    const Vec2 toFringe = Mitre(outline, next, center) * (0.5f / pixelsPerUnit);
    const PaintVertex from{outline[i] - fromFringe, color};
    const PaintVertex to{outline[next] - toFringe, color};
    surface_->AddFlat(std::array{PaintVertex{center, color}, from, to});
    surface_->AddFlat(std::array{from, PaintVertex{outline[i] + fromFringe, color.WithAlpha(0)},
                                 PaintVertex{outline[next] + toFringe, color.WithAlpha(0)}, to});
  }
}

void Painter::DrawTexture(const Rect& rect, const Texture& texture, Color tint, const Rect& uv) {
  // Swapping the v coordinates puts the texture's first row at the top of the rectangle.
  const Rect topRowUp{{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}};
  surface_->AddTextured(rect, texture, topRowUp, tint);
}

void Painter::DrawTriangles(std::span<const PaintVertex> vertices, const Texture* texture) {
  // One or two vertices left over at the end are ignored.
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    texture ? surface_->AddTextured(vertices.first(3), *texture) : surface_->AddFlat(vertices.first(3));
  }
}

void Painter::DrawGlyph(const FontFace& face, uint32_t glyph, Vec2 pen, float size, Color color, float outline) {
  constexpr float kSteps = 4;  // sizes and pen positions go by quarters of a pixel
  const PixelGrid& grid = surface_->Grid();
  const int sizeSteps = Round(std::min(size * grid.RasterScale(), face.LargestSize()) * kSteps);
  // Skips glyphs smaller than a pixel, and so also a size of 0, by which the next line would
  // divide.
  if (sizeSteps < kSteps) return;
  const float scale = sizeSteps / kSteps / size;
  // If the rounded size is within a quarter pixel of the wanted one, each texel covers exactly one
  // pixel and stays crisp. A size capped by LargestSize fails this test and is stretched: 300
  // pixels wanted with a limit of 200 gives 1.5 pixels per texel.
  const bool isOnPixels = grid.IsExact() && std::abs(scale / grid.RasterScale() - 1) * sizeSteps <= 1;
  const float unitsPerTexel = 1 / (isOnPixels ? grid.RasterScale() : scale);

  const Vec2 origin = grid.Snap(pen);
  // Snapping moved the pen, so the lost part of x is rasterized into the glyph in quarter pixels,
  // which keeps the letter spacing even.
  const int shiftSteps = isOnPixels && !face.IsColor() ? Round((pen.x - origin.x) * scale * kSteps) : 0;
  const int outlineSteps = Round(outline * scale * kSteps);
  const PlacedStamp stamp =
      surface_->Place({&face, {static_cast<int>(glyph), sizeSteps, shiftSteps, outlineSteps}}, [&] {
        return face.Rasterize(glyph, {sizeSteps / kSteps, shiftSteps / kSteps, outlineSteps / kSteps});
      });
  const Vec2 bottomLeft = origin + (stamp.bearing - Vec2(0, stamp.size.y)) * unitsPerTexel;
  AddWholeStamp(*surface_, {bottomLeft, bottomLeft + stamp.size * unitsPerTexel}, stamp, color);
}

void Painter::DrawPicture(const Rect& rect, const Stamp& picture, Color tint) {
  const Rect box = surface_->Grid().Snap(rect);
  const Vec2 wanted = (box.max - box.min) * surface_->Grid().RasterScale();
  // Never enlarges the bitmap itself; in a larger box the full-size stamp is stretched instead.
  const int width = std::min(Round(wanted.x), picture.bitmap.width);
  const int height = std::min(Round(wanted.y), picture.bitmap.height);
  if (width <= 0 || height <= 0) return;
  const PlacedStamp stamp =
      surface_->Place({&picture, {width, height}}, [&] { return picture.Resized(width, height); });
  AddWholeStamp(*surface_, box, stamp, tint);
}

}  // namespace engine
