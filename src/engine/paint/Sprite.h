#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class Painter;

// A picture made of shapes, font glyphs and meshes, drawn sharp at any size. Held as `const Sprite*`.
class Sprite {
 public:
  // "emoji:🪙", "icon:settings", "mesh:House/burger", "box:12" (corner radius), "circle", "ATLAS/NAME" or a file
  // under data/Sprite. Reports a missing asset and gives none for any other name.
  static const Sprite* Find(std::string_view name);

  const std::string& Name() const;
  // In canvas units.
  Vec2 NativeSize() const;
  // Shapes stretch to `rect` and keep their corner radius; glyphs and meshes stay square in its middle.
  void Draw(Painter& painter, const Rect& rect, Color tint = {1, 1, 1, 1}) const;
};

// Sprites that code and rich text pick by name.
class SpriteAtlas {
 public:
  static const SpriteAtlas* Find(std::string_view name);

  // None for an unknown name.
  const Sprite* GetSprite(std::string_view name) const;
};

}  // namespace engine
