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

// A processor cannot multisample a dense screen in time, and there the steps are hardly seen.
bool CanMultisample(int width, int height) {
  constexpr int kMostSoftwarePixels = 2560 * 1200;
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

// Where shaders can read samples, the layer is laid on the target straight from them; else it is resolved into a plain
// picture first.
struct SmoothLayer::Targets {
  Targets(int width, int height, bool multisample) {
    if (multisample) multisampled.emplace(width, height, RenderTarget::Kind::Multisampled);
    if (!multisampled || !multisampled->HasReadableSamples())
      plain.emplace(width, height, multisample ? RenderTarget::Kind::Resolved : RenderTarget::Kind::Plain);
  }

  const RenderTarget& Layer() const { return multisampled ? *multisampled : *plain; }
  bool ReadsSamples() const { return !plain; }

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
  if (targets_.ReadsSamples()) return LayOver(Gpu::Blend::Off, 1);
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
  static const Shader shader(kCoverVertex, kCoverFragment);
  targets_.Resolve(area_).Colors().Bind();
  target_.Bind();
  Cover(shader, area_, blend, opacity);
}

}  // namespace engine
