/*
 * Opens a font with FreeType, shapes text with HarfBuzz and renders single glyphs into stamps.
 * Shaping works in font units and returns ems, so it does not depend on the size last set on the
 * face. Rendering then takes one of two paths: outlines are loaded at the wanted size, thickened,
 * grown and rendered, while stored colour pictures are loaded at their own size and rescaled. The
 * native handles are kept together in one struct and reused by each call, so const methods still
 * change shared state and one face must not be used by two threads at once.
 */
#include "engine/font/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kLargestOutlineSize = 384;

// FreeType measures in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// Shared by the faces, so that it outlives the last of them whatever the order of static destruction.
std::shared_ptr<FT_LibraryRec_> FreeTypeLibrary() {
  static const std::shared_ptr<FT_LibraryRec_> shared = [] {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return std::shared_ptr<FT_LibraryRec_>(library, FT_Done_FreeType);
  }();
  return shared;
}

Stamp ToStamp(const FT_Bitmap& source, int left, int top) {
  Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
  for (int y = 0; y < bitmap.height; ++y) {
    // `pitch` is the distance between rows in bytes and may exceed the width because of padding.
    const uint8_t* row = source.buffer + y * source.pitch;
    for (int x = 0; x < bitmap.width; ++x) {
      if (source.pixel_mode == FT_PIXEL_MODE_BGRA) {
        std::copy_n(row + x * Bitmap::kChannels, Bitmap::kChannels, bitmap.At(x, y));
        std::swap(bitmap.At(x, y)[0], bitmap.At(x, y)[2]);
      } else if (source.pixel_mode == FT_PIXEL_MODE_GRAY) {
        // Grey coverage goes into every channel alike, which makes white premultiplied by its
        // alpha.
        std::fill_n(bitmap.At(x, y), Bitmap::kChannels, row[x]);
      }
    }
  }
  return {std::move(bitmap), left, top};
}

void Embolden(FT_Glyph glyph, float size) {
  constexpr float kStrokeGain = 0.024f;  // ems
  if (glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
  FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
  const FT_Pos gain = ToFixed(size * kStrokeGain);
  FT_Outline_Embolden(&outline, gain);
  // FT_Outline_Embolden grows the shape to the right and upwards, so half the gain is taken back
  // to keep it centred. At size 100 the gain is 2.4 pixels, or 154 units, and the shift is 77.
  FT_Outline_Translate(&outline, -gain / 2, -gain / 2);
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // With `destroy` set, the old glyph is freed and `glyph` points to the new one, hence the
  // reference parameter. Without a stroker the glyph stays as it was.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

}  // namespace

// The destructor's body runs before the members are destroyed, so the face is released while
// `library` still keeps FreeType open. It also copes with a face that never opened, as happens
// when Open returns early.
struct FontFace::Native {
  ~Native() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    if (face) FT_Done_Face(face);
  }

  std::shared_ptr<FT_LibraryRec_> library = FreeTypeLibrary();
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
  float unitsPerEm = 1;
  bool embolden = false;
};

std::unique_ptr<FontFace> FontFace::Open(const std::string& file, int index, bool embolden) {
  auto native = std::make_unique<Native>();
  native->embolden = embolden;
  if (FT_New_Face(native->library.get(), file.c_str(), index, &native->face) != 0) return nullptr;
  // Fonts that hold nothing but monochrome bitmaps are turned away, as neither rendering path
  // serves them.
  if (!FT_IS_SCALABLE(native->face) && !FT_HAS_COLOR(native->face)) return nullptr;

  hb_face_t* tables = hb_ft_face_create_referenced(native->face);
  hb_face_set_upem(tables, 0);  // a picture font reports no em size through FreeType; have it read from the file
  native->unitsPerEm = static_cast<float>(hb_face_get_upem(tables));
  // The new font takes its scale from the em size, which must therefore be settled first.
  // Positions then come out in font units. It also holds its own reference to `tables`, so ours
  // can be dropped.
  native->shaper = hb_font_create(tables);
  hb_face_destroy(tables);
  return std::unique_ptr<FontFace>(new FontFace(std::move(native)));
}

FontFace::FontFace(std::unique_ptr<Native> native) : native_(std::move(native)) {}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(native_->face, character) != 0; }

// Both tests are needed: LargestSize reads the first fixed size, and a colour font without any is
// rendered from its outlines instead.
bool FontFace::IsColor() const { return FT_HAS_COLOR(native_->face) && FT_HAS_FIXED_SIZES(native_->face); }

float FontFace::LargestSize() const {
  // FreeType gives `y_ppem` in 64ths of a pixel.
  return IsColor() ? static_cast<float>(native_->face->available_sizes[0].y_ppem) / 64 : kLargestOutlineSize;
}

std::vector<ShapedGlyph> FontFace::Shape(std::string_view text) const {
  hb_buffer_t* buffer = native_->buffer;
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
  // Set before the guess, which fills in only what is still unset; otherwise a right-to-left
  // script would change the direction.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(native_->shaper, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // An advance of 600 units in a font of 1000 per em is 0.6, or 12 pixels at size 20.
  const auto ems = [this](hb_position_t units) { return static_cast<float>(units) / native_->unitsPerEm; };
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, ems(positions[i].x_advance), ems(positions[i].x_offset),
                      ems(positions[i].y_offset)});
  }
  return glyphs;
}

Stamp FontFace::Rasterize(uint32_t glyph, const GlyphRaster& raster) const {
  return IsColor() ? RasterizeColor(glyph, raster.size) : RasterizeOutline(glyph, raster);
}

Stamp FontFace::RasterizeOutline(uint32_t glyph, const GlyphRaster& raster) const {
  constexpr FT_UInt kDotsPerInch = 72;  // makes a point a pixel
  FT_Face face = native_->face;
  FT_Glyph shape = nullptr;
  // The size belongs to the face and may be left over from another call, so it is set for each
  // glyph.
  if (FT_Set_Char_Size(face, 0, ToFixed(raster.size), kDotsPerInch, kDotsPerInch) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  // Thickened before it is grown, so that the outline surrounds the bolder shape.
  if (native_->embolden) Embolden(shape, raster.size);
  if (raster.outline > 0) Grow(native_->library.get(), shape, raster.outline);

  Stamp stamp;
  FT_Vector shift{ToFixed(raster.shiftX), 0};
  // On success `shape` is replaced by a bitmap glyph, which makes the cast below valid. On failure
  // it is still the old glyph, so FT_Done_Glyph is right for both.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/true) == 0) {
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(shape);
    stamp = ToStamp(rendered->bitmap, rendered->left, rendered->top);
  }
  FT_Done_Glyph(shape);
  return stamp;
}

Stamp FontFace::RasterizeColor(uint32_t glyph, float size) const {
  FT_Face face = native_->face;
  // Selects the same stored size that LargestSize reports, so the scale below fits the loaded
  // picture.
  if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
  const Stamp stored = ToStamp(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top);
  if (stored.bitmap.pixels.empty()) return {};

  const float scale = size / LargestSize();
  // A picture 136 pixels wide, stored for size 128, becomes 34 wide at size 32. The minimum of 1
  // keeps a thin picture from vanishing.
  const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
  return stored.Resized(scaled(stored.bitmap.width), scaled(stored.bitmap.height));
}

}  // namespace engine
