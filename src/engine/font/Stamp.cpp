/*
 * Scales a picture by area averaging. Each result pixel is mapped back to a rectangle of the
 * source, and the source pixels under it are summed by the share that lies inside. The origin
 * offsets are divided by the same steps, so the picture keeps its place relative to its origin.
 */
#include "engine/font/Stamp.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How much of pixel `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) { return std::min(to, index + 1.0f) - std::max(from, 1.0f * index); }

// From 5 pixels to 2 the step is 2.5: result pixel 0 covers 0 to 2.5 and takes source pixels 0, 1
// and 2 with weights 1, 1 and 0.5.
void Average(const Bitmap& source, float left, float top, float right, float bottom, uint8_t* result) {
  float sum[Bitmap::kChannels] = {};
  // The bound by the source size matters where rounding puts the far edge slightly beyond the last
  // pixel.
  for (int y = static_cast<int>(top); y < bottom && y < source.height; ++y) {
    for (int x = static_cast<int>(left); x < right && x < source.width; ++x) {
      const float weight = Overlap(x, left, right) * Overlap(y, top, bottom);
      const uint8_t* pixel = source.At(x, y);
      for (int channel = 0; channel < Bitmap::kChannels; ++channel) sum[channel] += weight * pixel[channel];
    }
  }
  const float area = (right - left) * (bottom - top);
  for (int channel = 0; channel < Bitmap::kChannels; ++channel) {
    // Rounding errors in the weights could push a full channel past 255, which would wrap round to
    // 0.
    result[channel] = static_cast<uint8_t>(std::min(255L, std::lround(sum[channel] / area)));
  }
}

}  // namespace

Stamp Stamp::Resized(int width, int height) const {
  const float stepX = 1.0f * bitmap.width / width;
  const float stepY = 1.0f * bitmap.height / height;
  Stamp result{Bitmap(width, height), static_cast<int>(std::lround(left / stepX)),
               static_cast<int>(std::lround(top / stepY))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Average(bitmap, x * stepX, y * stepY, (x + 1) * stepX, (y + 1) * stepY, result.bitmap.At(x, y));
    }
  }
  return result;
}

}  // namespace engine
