#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"
#include "engine/paint/SpriteLayer.h"

namespace engine {

class Painter;

// A picture made of shapes, font glyphs and meshes, drawn sharp at any size. Held as `const Sprite*`.
class Sprite : public Asset {
 public:
  static void Describe(TypeBuilder<Sprite>& type);

  // "emoji:🪙", "icon:settings", "mesh:House/burger", "text:A", "box:12" (corner radius), "circle", "ATLAS/NAME" or a
  // name under data/Sprite. Reports a missing asset and gives none for any other name.
  static const Sprite* Find(std::string_view name);

  const std::string& Name() const { return AssetName(); }
  // In canvas units.
  Vec2 NativeSize() const { return size; }
  // True for a one-colour icon, which inside a text takes the text's colour.
  virtual bool IsPlainIcon() const;
  // Shapes stretch to `rect` and keep their corner radius; glyphs and meshes stay square in its middle.
  virtual void Draw(Painter& painter, const Rect& rect, Color tint = Color::White()) const;

  Vec2 size{48, 48};
  std::vector<SpriteLayer> layers;  // back to front

 private:
  void Read(const Data& data, DataReader& reader);

  mutable bool isDrawing_ = false;
};

// Sprites that code and rich text pick by name (data/Atlas).
class SpriteAtlas : public Asset {
 public:
  static void Describe(TypeBuilder<SpriteAtlas>& type);

  // Reports a missing atlas and gives none.
  static const SpriteAtlas* Find(std::string_view name);

  // None for an unknown name.
  const Sprite* GetSprite(std::string_view name) const;

  OrderedMap<std::string, const Sprite*> sprites;
};

}  // namespace engine
