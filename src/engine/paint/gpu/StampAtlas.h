#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/font/Stamp.h"
#include "engine/render/gpu/Texture.h"

namespace engine {

// Names one rasterisation of something: who made it, and up to four numbers of the maker's choice.
struct StampKey {
  const void* source = nullptr;
  std::array<int, 4> numbers{};

  bool operator==(const StampKey&) const = default;
};

// Where a stamp lies in the atlas, in texels; row 0 is the top.
struct PlacedStamp {
  Vec2 corner{0};
  Vec2 size{0};
  Vec2 bearing{0};  // the stamp's left and top
};

// One texture that holds every glyph, icon and rounded corner in use, so that a whole screen is a few batches.
class StampAtlas {
 public:
  static constexpr int kSide = 2048;

  StampAtlas();

  const PlacedStamp* Find(const StampKey& key) const;
  // None when the atlas is full.
  const PlacedStamp* Add(const StampKey& key, const Stamp& stamp);
  void Clear();

  const Texture& Picture() const { return texture_; }
  // The texture coordinates of a solid white spot.
  static Vec2 WhiteSpot();

 private:
  // A row of stamps of about one height.
  struct Shelf {
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };
  struct KeyHash {
    size_t operator()(const StampKey& key) const;
  };

  Shelf* ShelfFor(int width, int height);

  // Every stamp's clear frame keeps filtering off the texels that were never written.
  Texture texture_{kSide, kSide, Texture::Unwritten()};
  std::vector<Shelf> shelves_;
  std::unordered_map<StampKey, PlacedStamp, KeyHash> stamps_;
};

}  // namespace engine
