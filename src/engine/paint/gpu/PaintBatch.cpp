/*
 * Gathers convex polygons as triangles in shared vertex and index lists, and draws them in the
 * order they came. AddConvex opens a new run when the state differs from the last run's; Submit
 * uploads everything once, then applies each run's state and draws its stretch of indices. A state
 * holds a plain pointer to its texture, which must therefore live until Submit.
 */
#include "engine/paint/gpu/PaintBatch.h"

#include <string>

#include "engine/render/gpu/Texture.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 texel;
out vec4 tint;
void main() {
  gl_Position = position;
  texel = uv;
  tint = color;
})";

// The rounding measures how far a pixel lies past the centre of its corner's circle: on an edge
// with radius 10 that is 10, so coverage is 10 + 0.5 - 10 = 0.5.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform vec4 clipBox;
uniform float clipRadius;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() {
  result = tint;
#ifdef TEXTURED
  result *= texture(picture, texel);
#endif
#ifdef ROUNDED
  vec2 pastCorner = max(abs(gl_FragCoord.xy - clipBox.xy) - clipBox.zw + clipRadius, 0.0);
  result *= clamp(clipRadius + 0.5 - length(pastCorner), 0.0, 1.0);
#endif
})";

}  // namespace

PaintBatch::PaintBatch()
    : buffer_(sizeof(Vertex), {{VertexBuffer::Attribute::Floats, 4, offsetof(Vertex, position)},
                               {VertexBuffer::Attribute::Floats, 2, offsetof(Vertex, uv)},
                               {VertexBuffer::Attribute::Bytes, 4, offsetof(Vertex, color)}}) {}

void PaintBatch::AddConvex(std::span<const Vertex> corners, const State& state) {
  if (runs_.empty() || runs_.back().state != state) runs_.push_back({state, indices_.size()});
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3, counted from `first`.
  // Fewer than three give no triangle.
  for (uint32_t i = 2; i < corners.size(); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  runs_.back().indexCount = indices_.size() - runs_.back().firstIndex;
}

void PaintBatch::Submit(Gpu::Depth depth) {
  if (runs_.empty()) return;
  buffer_.Upload(vertices_.data(), vertices_.size(), indices_);
  Gpu::SetDepth(depth);
  Gpu::SetBackFaceCulling(false);
  for (const Run& run : runs_) {
    Apply(run.state);
    buffer_.Draw(run.firstIndex, run.indexCount);
  }
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

void PaintBatch::Apply(const State& state) {
  const bool rounded = state.clip.radius > 0;
  const Shader& shader = ShaderFor(state.texture != nullptr, rounded);
  shader.Use();
  if (state.texture) state.texture->Bind();
  if (rounded) {
    shader.Set("clipBox", state.clip.roundedBox);
    shader.Set("clipRadius", state.clip.radius);
  }
  Gpu::SetScissor(state.clip.scissor);
  // Rounding fades the edge pixels, so it needs blending even under an opaque state.
  Gpu::SetBlend(state.blend || rounded ? Gpu::Blend::Premultiplied : Gpu::Blend::Off);
}

const Shader& PaintBatch::ShaderFor(bool textured, bool rounded) {
  // Each of the four variants is built when first asked for and then kept.
  std::unique_ptr<Shader>& shader = shaders_[textured][rounded];
  if (!shader) {
    const std::string switches =
        std::string(textured ? "#define TEXTURED\n" : "") + (rounded ? "#define ROUNDED\n" : "");
    shader = std::make_unique<Shader>(kVertexShader, switches + kFragmentShader);
  }
  return *shader;
}

}  // namespace engine
