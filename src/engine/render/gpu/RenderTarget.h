#pragma once

#include <memory>

#include "engine/render/gpu/Bitmap.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/Texture.h"

namespace engine {

// Something to draw into: the window, or an off-screen picture, with a depth buffer unless it only takes copies.
class RenderTarget {
 public:
  enum class Kind {
    Window,
    // Its colours are a texture.
    Plain,
    // Four samples a pixel; copy it to a plain target to see the result, or, where shaders can read samples, have one
    // read them.
    Multisampled,
    // A plain target without depth, for what a multisampled one resolves to.
    Resolved,
  };

  RenderTarget(int width, int height, Kind kind = Kind::Plain);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Gpu::PixelRect Area() const { return {0, 0, width_, height_}; }

  // Directs drawing to the whole of this target.
  void Bind() const;
  // Copies an area to the same place in `destination`, and leaves that bound.
  void CopyTo(const RenderTarget& destination, const Gpu::PixelRect& area) const;
  // Of a plain or resolved target. Unlike other textures it has v = 0 at the bottom.
  const Texture& Colors() const { return *colors_; }
  // Of a multisampled target: whether a shader may read its samples, as a sampler2DMS, and binding them for that.
  bool HasReadableSamples() const { return readableSamples_ != 0; }
  void BindSamples(int unit = 0) const;
  Bitmap Read() const;

 private:
  int width_;
  int height_;
  std::unique_ptr<Texture> colors_;
  unsigned framebuffer_ = 0;
  unsigned samples_ = 0;
  unsigned readableSamples_ = 0;
  unsigned depth_ = 0;
};

}  // namespace engine
