#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/numbers/Math.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/Shader.h"
#include "engine/render/gpu/VertexBuffer.h"

namespace engine {

class Texture;

// Collects the painter's polygons and submits them, one draw call for each run that shares its state.
class PaintBatch {
 public:
  struct Vertex {
    Vec4 position;  // clip space
    Vec2 uv;
    std::array<uint8_t, 4> color;  // premultiplied
  };

  // In pixels.
  struct Clip {
    Gpu::PixelRect scissor;
    Vec4 roundedBox{0};  // centre and half size
    float radius = 0;

    bool operator==(const Clip&) const = default;
  };

  // Sampling, rounding and blending each cost a software rasteriser dearly, so each is on only where needed.
  struct State {
    const Texture* texture = nullptr;
    Clip clip;
    bool blend = true;

    bool operator==(const State&) const = default;
  };

  PaintBatch();

  void AddConvex(std::span<const Vertex> corners, const State& state);
  void Submit(Gpu::Depth depth);

 private:
  struct Run {
    State state;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  void Apply(const State& state);
  const Shader& ShaderFor(bool textured, bool rounded);

  VertexBuffer buffer_;
  std::unique_ptr<Shader> shaders_[2][2];
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Run> runs_;
};

}  // namespace engine
