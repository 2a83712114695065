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

}  // namespace

struct SmoothLayer::Targets {
  Targets(int width, int height, bool multisample)
      : plain(width, height, multisample ? RenderTarget::Kind::Resolved : RenderTarget::Kind::Plain) {
    if (multisample) multisampled.emplace(width, height, RenderTarget::Kind::Multisampled);
  }

  const RenderTarget& Resolve(const Gpu::PixelRect& area) const {
    if (multisampled) multisampled->CopyTo(plain, area);
    return plain;
  }

  RenderTarget plain;
  std::optional<RenderTarget> multisampled;
};

// The most recently used sizes are kept: the screen's, a portrait's and a few icons'.
const SmoothLayer::Targets& SmoothLayer::TargetsOfSize(int width, int height) {
  constexpr size_t kSizesKept = 4;
  static std::list<Targets> recent;
  const auto found = std::ranges::find(recent, Gpu::PixelRect{0, 0, width, height},
                                       [](const Targets& targets) { return targets.plain.Area(); });
  if (found != recent.end()) {
    recent.splice(recent.begin(), recent, found);
    return recent.front();
  }
  if (recent.size() == kSizesKept) recent.pop_back();
  return recent.emplace_front(width, height, CanMultisample(width, height));
}

SmoothLayer::SmoothLayer(const View& view, const Gpu::PixelRect& area, const Color& background)
    : target_(*view.target), targets_(TargetsOfSize(view.width, view.height)), area_(area) {
  (targets_.multisampled ? *targets_.multisampled : targets_.plain).Bind();
  area == view.Area() ? Gpu::ClearScissor() : Gpu::SetScissor(area);
  const float alpha = background.a;
  Gpu::ClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
  Gpu::ClearDepth();
}

void SmoothLayer::ReplaceTarget() const {
  targets_.Resolve(area_).CopyTo(target_, area_);
  Gpu::SetDepth(Gpu::Depth::Off);
  Gpu::ClearScissor();
}

void SmoothLayer::BlendOverTarget(float opacity) const {
  static const Shader shader(kCoverVertex, kCoverFragment);
  static const MeshBuffer cover(WholeScreen());
  targets_.Resolve(area_).Colors().Bind();
  target_.Bind();
  Gpu::SetScissor(area_);
  Gpu::SetDepth(Gpu::Depth::Off);
  Gpu::SetBlend(Gpu::Blend::Premultiplied);
  Gpu::SetBackFaceCulling(false);
  shader.Use();
  shader.Set("opacity", opacity);
  cover.Draw();
  Gpu::ClearScissor();
}

}  // namespace engine
