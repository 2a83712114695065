#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// A picture in memory: four bytes a pixel (red, green, blue, alpha; premultiplied), top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  Bitmap() = default;
  // A transparent picture.
  Bitmap(int width, int height);

  uint8_t* At(int x, int y) { return &pixels[Offset(x, y)]; }
  const uint8_t* At(int x, int y) const { return &pixels[Offset(x, y)]; }

  // The pixels with colours that are not multiplied by their alpha, as files and desktops take them.
  std::vector<uint8_t> StraightPixels() const;
  // False when the file could not be written.
  bool SavePng(const std::filesystem::path& file) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

 private:
  size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * kChannels; }
};

}  // namespace engine
