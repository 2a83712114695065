#pragma once

#include "engine/render/gpu/Bitmap.h"

namespace engine {

// A small picture that is placed by an origin, as a glyph is by its pen position.
struct Stamp {
  // A copy in which each pixel is the mean of the area it covers.
  Stamp Resized(int width, int height) const;

  Bitmap bitmap;
  // The top left corner, in pixels to the right of and above the origin.
  int left = 0;
  int top = 0;
};

}  // namespace engine
