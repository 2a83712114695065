#pragma once

#include <cstdint>

#include "engine/render/gpu/Bitmap.h"

namespace engine {

// A picture that shaders can sample: filtered, clamped, with v = 0 at the first (top) row.
// It reaches the GPU when it is first written to or bound, so making one needs no context.
class Texture {
 public:
  // Coverage has one byte a pixel, which shaders read as red.
  enum class Format { Rgba, Coverage };

  // All zero.
  Texture(int width, int height, Format format = Format::Rgba);
  // Undefined until written, for an owner that never reads a texel that it has not written. Such a texture takes memory
  // only where it has been written, when the drawing is done in software.
  struct Unwritten {};
  Texture(int width, int height, Unwritten);
  explicit Texture(Bitmap picture);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Replaces a region with tightly packed rows of the texture's format.
  void Write(int x, int y, int width, int height, const uint8_t* pixels);
  // Copies every texel to the same place in `larger`, which has the same format.
  void CopyTo(const Texture& larger) const;
  void Bind(int unit = 0) const;
  unsigned Id() const;

 private:
  void Upload() const;

  int width_;
  int height_;
  Format format_;
  bool zeroed_ = true;
  mutable std::vector<uint8_t> pending_;
  mutable unsigned id_ = 0;
};

}  // namespace engine
