#include "engine/render/passes/SmoothLayer.h"

#include <algorithm>
#include <list>
#include <optional>

#include "engine/render/View.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/gpu/Shader.h"
#include "engine/render/mesh/MeshBuffer.h"

namespace engine {
namespace {

constexpr char kCoverVertex[] = R"(
layout(location = 0) in vec3 position;
void main() { gl_Position = vec4(position, 1.0); })";

constexpr char kCoverFragment[] = R"(
uniform sampler2D layer;
uniform float opacity;
out vec4 pixel;
void main() { pixel = texelFetch(layer, ivec2(gl_FragCoord.xy), 0) * opacity; })";

// A layer of one sample a pixel is smoothed as it is laid on. Where the colour changes sharply around a pixel, the
// pixel takes the mean of the layer along the edge, over a stretch that is the longer the nearer the edge runs to a row
// or a column, up to eight pixels; where that would stray from the colours around it, the mean of a shorter stretch.
// Colours are told apart by their light, or by their hue where that differs more, and an uncovered pixel stands apart
// from all. Only what was drawn, `area`, is read.
constexpr char kSmoothFragment[] = R"(
uniform sampler2D layer;
uniform float opacity;
uniform vec4 area;  // the lowest and highest texture coordinates of the drawn pixels' centres
out vec4 pixel;

vec4 At(vec2 place) { return texture(layer, clamp(place, area.xy, area.zw)); }

vec3 Measures(vec4 colour) {
  float light = dot(colour.rgb, vec3(0.299, 0.587, 0.114)) + 2.0 * (1.0 - colour.a);
  return vec3(light, colour.r - colour.b, colour.g - 0.5 * (colour.r + colour.b));
}

void main() {
  vec2 texel = 1.0 / vec2(textureSize(layer, 0));
  vec2 here = gl_FragCoord.xy * texel;
  vec4 centre = At(here);
  vec3 middle = Measures(centre);
  // Each corner is the mean of the four pixels that meet there.
  vec2 corner = 0.5 * texel;
  vec3 upLeft = Measures(At(here + vec2(-corner.x, corner.y)));
  vec3 upRight = Measures(At(here + corner));
  vec3 downLeft = Measures(At(here - corner));
  vec3 downRight = Measures(At(here + vec2(corner.x, -corner.y)));
  vec3 lowest = min(middle, min(min(upLeft, upRight), min(downLeft, downRight)));
  vec3 highest = max(middle, max(max(upLeft, upRight), max(downLeft, downRight)));
  vec3 spread = highest - lowest;
  if (max(spread.x, max(spread.y, spread.z)) < 0.0625) {
    pixel = centre * opacity;
    return;
  }
  vec3 by = spread.x >= max(spread.y, spread.z) ? vec3(1.0, 0.0, 0.0)
          : spread.y >= spread.z                ? vec3(0.0, 1.0, 0.0)
                                                : vec3(0.0, 0.0, 1.0);
  float ul = dot(upLeft, by), ur = dot(upRight, by), dl = dot(downLeft, by), dr = dot(downRight, by);
  // Square to the change, which runs up by the first sum and right by the second.
  vec2 along = vec2((dl + dr) - (ul + ur), (ur + dr) - (ul + dl));
  float shortest = min(abs(along.x), abs(along.y)) + max(abs(ul + ur + dl + dr) / 32.0, 1.0 / 128.0);
  along = clamp(along / shortest, -8.0, 8.0) * texel;
  vec4 near = 0.5 * (At(here - along / 6.0) + At(here + along / 6.0));
  vec4 far = 0.5 * near + 0.25 * (At(here - along * 0.5) + At(here + along * 0.5));
  float measured = dot(Measures(far), by);
  pixel = (measured < dot(lowest, by) || measured > dot(highest, by) ? near : far) * opacity;
})";

// The mean of a pixel's four samples, as a copy to a plain picture makes it.
constexpr char kResolveFragment[] = R"(
uniform highp sampler2DMS layer;
uniform float opacity;
out vec4 pixel;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  vec4 sum = texelFetch(layer, at, 0) + texelFetch(layer, at, 1) + texelFetch(layer, at, 2) + texelFetch(layer, at, 3);
  pixel = sum * (0.25 * opacity);
})";

Geometry WholeScreen() {
  const Vec3 corners[] = {{-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}};
  Geometry triangle;
  triangle.AddFace(corners, {0, 0, -1});
  return triangle;
}

// Drawn by the processor, four samples a pixel of a layer as large as a screen take too long and too much of the
// game's memory; such a layer has one, and is smoothed as it is laid on. Portraits and icons keep their samples.
bool CanMultisample(int width, int height) {
  constexpr int kMostSoftwarePixels = 512 * 512;
  return !Gpu::IsSoftware() || width * height <= kMostSoftwarePixels;
}

// Covers the bound target's `area` with what the shader makes of the layer, which is bound to unit 0.
void Cover(const Shader& shader, const Gpu::PixelRect& area, Gpu::Blend blend, float opacity) {
  static const MeshBuffer cover(WholeScreen());
  Gpu::SetScissor(area);
  Gpu::SetDepth(Gpu::Depth::Off);
  Gpu::SetBlend(blend);
  Gpu::SetBackFaceCulling(false);
  shader.Use();
  shader.Set("opacity", opacity);
  cover.Draw();
  Gpu::ClearScissor();
}

}  // namespace

// Where shaders can read samples, a multisampled layer is laid on the target straight from them; else it is resolved
// into a plain picture first. A layer of one sample is a plain picture.
struct SmoothLayer::Targets {
  Targets(int width, int height, bool multisample) {
    if (multisample) multisampled.emplace(width, height, RenderTarget::Kind::Multisampled);
    if (!multisampled || !multisampled->HasReadableSamples())
      plain.emplace(width, height, multisample ? RenderTarget::Kind::Resolved : RenderTarget::Kind::Plain);
  }

  const RenderTarget& Layer() const { return multisampled ? *multisampled : *plain; }
  bool ReadsSamples() const { return !plain; }
  bool IsSmoothedWhenLaid() const { return !multisampled; }

  const RenderTarget& Resolve(const Gpu::PixelRect& area) const {
    if (multisampled) multisampled->CopyTo(*plain, area);
    return *plain;
  }

  std::optional<RenderTarget> multisampled;
  std::optional<RenderTarget> plain;
};

// The most recently used sizes are kept: the screen's, a portrait's and a few icons'.
const SmoothLayer::Targets& SmoothLayer::TargetsOfSize(int width, int height) {
  constexpr size_t kSizesKept = 4;
  static std::list<Targets> recent;
  const auto found = std::ranges::find(recent, Gpu::PixelRect{0, 0, width, height},
                                       [](const Targets& targets) { return targets.Layer().Area(); });
  if (found != recent.end()) {
    recent.splice(recent.begin(), recent, found);
    return recent.front();
  }
  if (recent.size() == kSizesKept) recent.pop_back();
  return recent.emplace_front(width, height, CanMultisample(width, height));
}

SmoothLayer::SmoothLayer(const View& view, const Gpu::PixelRect& area, const Color& background)
    : target_(*view.target), targets_(TargetsOfSize(view.width, view.height)), area_(area) {
  targets_.Layer().Bind();
  area == view.Area() ? Gpu::ClearScissor() : Gpu::SetScissor(area);
  const float alpha = background.a;
  Gpu::ClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
  Gpu::ClearDepth();
}

void SmoothLayer::ReplaceTarget() const {
  if (targets_.ReadsSamples() || targets_.IsSmoothedWhenLaid()) return LayOver(Gpu::Blend::Off, 1);
  targets_.Resolve(area_).CopyTo(target_, area_);
  Gpu::SetDepth(Gpu::Depth::Off);
  Gpu::ClearScissor();
}

void SmoothLayer::BlendOverTarget(float opacity) const { LayOver(Gpu::Blend::Premultiplied, opacity); }

void SmoothLayer::LayOver(Gpu::Blend blend, float opacity) const {
  if (targets_.ReadsSamples()) {
    static const Shader resolve(kCoverVertex, kResolveFragment, "310 es");
    targets_.multisampled->BindSamples();
    target_.Bind();
    return Cover(resolve, area_, blend, opacity);
  }
  if (targets_.IsSmoothedWhenLaid()) {
    static const Shader smooth(kCoverVertex, kSmoothFragment);
    const RenderTarget& layer = *targets_.plain;
    const float width = static_cast<float>(layer.Width()), height = static_cast<float>(layer.Height());
    smooth.Use();
    smooth.Set("area", Vec4((area_.x + 0.5f) / width, (area_.y + 0.5f) / height, (area_.x + area_.width - 0.5f) / width,
                            (area_.y + area_.height - 0.5f) / height));
    layer.Colors().Bind();
    target_.Bind();
    return Cover(smooth, area_, blend, opacity);
  }
  static const Shader shader(kCoverVertex, kCoverFragment);
  targets_.Resolve(area_).Colors().Bind();
  target_.Bind();
  Cover(shader, area_, blend, opacity);
}

}  // namespace engine
