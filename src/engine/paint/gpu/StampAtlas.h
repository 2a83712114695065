#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/numbers/Math.h"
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

// One texture that holds every glyph, icon and rounded corner in use, so that a whole screen is a few batches. It
// starts small, which several screens fill only in part, and can grow when a screen needs more: its stamps keep their
// texels, but not their texture coordinates.
class StampAtlas {
 public:
  static constexpr int kFirstSide = 1024;
  static constexpr int kLargestSide = 2048;

  StampAtlas();

  const PlacedStamp* Find(const StampKey& key) const;
  // None when the atlas is full.
  const PlacedStamp* Add(const StampKey& key, const Stamp& stamp);
  void Clear();
  // Replaces the picture by one of twice the side, unless it has its largest side.
  bool CanGrow() const { return Side() < kLargestSide; }
  void Grow();

  const Texture& Picture() const { return *texture_; }
  int Side() const { return texture_->Width(); }
  // The texture coordinates of a solid white spot.
  Vec2 WhiteSpot() const;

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
  std::unique_ptr<Texture> texture_ = std::make_unique<Texture>(kFirstSide, kFirstSide, Texture::Unwritten());
  std::vector<Shelf> shelves_;
  std::unordered_map<StampKey, PlacedStamp, KeyHash> stamps_;
};

}  // namespace engine
