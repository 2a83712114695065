/*
 * Keeps pixels in one tightly packed block and converts them for files that want colours without
 * their alpha multiplied in.
 */
#include "engine/render/gpu/Bitmap.h"

#include <stb/stb_image_write.h>

#include <algorithm>

namespace engine {

// The offset of the row past the last is the size in bytes: 3 by 2 pixels take 24.
Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(Offset(0, height)) {}

std::vector<uint8_t> Bitmap::StraightPixels() const {
  constexpr int kOpaque = 255;
  std::vector<uint8_t> straight = pixels;
  for (size_t pixel = 0; pixel < straight.size(); pixel += kChannels) {
    const int alpha = straight[pixel + 3];
    // Alpha 0 would divide by zero. In between, 64 at alpha 128 becomes 64 * 255 / 128 = 127, and
    // the minimum catches colours above their alpha.
    if (alpha == 0 || alpha == kOpaque) continue;
    for (size_t i = pixel; i < pixel + 3; ++i) straight[i] = std::min(kOpaque, straight[i] * kOpaque / alpha);
  }
  return straight;
}

// PNG stores colours that are not multiplied by their alpha.
bool Bitmap::SavePng(const std::filesystem::path& file) const {
  const std::vector<uint8_t> straight = StraightPixels();
  return stbi_write_png(file.c_str(), width, height, kChannels, straight.data(), width * kChannels) != 0;
}

}  // namespace engine
