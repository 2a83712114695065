#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font/Stamp.h"

namespace engine {

// One glyph of a shaped run. Lengths are in ems, so a run is shaped once for every size.
struct ShapedGlyph {
  static constexpr uint32_t kMissing = 0;

  uint32_t glyph = kMissing;
  uint32_t cluster = 0;  // byte offset of its first character in the run
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;
};

// How a glyph is to be turned into pixels. All lengths are in pixels.
struct GlyphRaster {
  float size = 0;
  float shiftX = 0;   // the fraction of a pixel at which the pen stands
  float outline = 0;  // grows the shape on every side
};

// One font file: shapes UTF-8 into glyphs and rasterises them. FontLibrary owns all of them for the whole run.
class FontFace {
 public:
  // None when the file is not a font. `embolden` thickens its strokes a little, within the same advances.
  static std::unique_ptr<FontFace> Open(const std::string& file, int index, bool embolden);
  ~FontFace();

  bool Has(char32_t character) const;
  // Colour glyphs keep their own colours and cannot be outlined.
  bool IsColor() const;
  // The largest pixel size worth rasterising: that of a colour font's stored pictures.
  float LargestSize() const;

  std::vector<ShapedGlyph> Shape(std::string_view text) const;
  // Empty for a blank or unreadable glyph.
  Stamp Rasterize(uint32_t glyph, const GlyphRaster& raster) const;

 private:
  struct Native;

  explicit FontFace(std::unique_ptr<Native> native);
  Stamp RasterizeOutline(uint32_t glyph, const GlyphRaster& raster) const;
  Stamp RasterizeColor(uint32_t glyph, float size) const;

  std::unique_ptr<Native> native_;
};

}  // namespace engine
