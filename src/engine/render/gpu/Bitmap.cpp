#include "engine/render/gpu/Bitmap.h"

#include <stb/stb_image_write.h>

#include <algorithm>

namespace engine {
namespace {

// PNG stores colours that are not multiplied by their alpha.
std::vector<uint8_t> WithStraightAlpha(std::vector<uint8_t> pixels) {
  constexpr int kOpaque = 255;
  for (size_t pixel = 0; pixel < pixels.size(); pixel += Bitmap::kChannels) {
    const int alpha = pixels[pixel + 3];
    if (alpha == 0 || alpha == kOpaque) continue;
    for (size_t i = pixel; i < pixel + 3; ++i) pixels[i] = std::min(kOpaque, pixels[i] * kOpaque / alpha);
  }
  return pixels;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(Offset(0, height)) {}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  const std::vector<uint8_t> straight = WithStraightAlpha(pixels);
  return stbi_write_png(file.c_str(), width, height, kChannels, straight.data(), width * kChannels) != 0;
}

}  // namespace engine
