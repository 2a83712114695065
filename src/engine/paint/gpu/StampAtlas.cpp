/*
 * Packs framed bitmaps into one texture, in rows called shelves, and remembers by key where each
 * one lies. Add takes space from a shelf and returns null when none is left, before anything is
 * written; the caller can then Clear or Grow and add again. Pointers from Find and Add hold until
 * Clear.
 */
#include "engine/paint/gpu/StampAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kWhiteSide = 4;
constexpr int kShelfStep = 8;

// A clear frame keeps filtering from picking up a neighbour, or what lay here before the atlas was cleared.
Bitmap Framed(const Bitmap& bitmap) {
  Bitmap framed(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(bitmap.At(0, y), bitmap.width * Bitmap::kChannels, framed.At(1, y + 1));
  }
  return framed;
}

}  // namespace

StampAtlas::StampAtlas() { Clear(); }

const PlacedStamp* StampAtlas::Find(const StampKey& key) const {
  const auto found = stamps_.find(key);
  return found == stamps_.end() ? nullptr : &found->second;
}

const PlacedStamp* StampAtlas::Add(const StampKey& key, const Stamp& stamp) {
  // An empty or oversized bitmap is recorded with size 0, so that Find has an answer and it is not
  // rasterised again.
  if (stamp.bitmap.pixels.empty() || std::max(stamp.bitmap.width, stamp.bitmap.height) > kLargestSide / 2) {
    return &stamps_[key];
  }
  const Bitmap framed = Framed(stamp.bitmap);
  Shelf* shelf = ShelfFor(framed.width, framed.height);
  if (!shelf) return nullptr;

  texture_->Write(shelf->usedWidth, shelf->y, framed.width, framed.height, framed.pixels.data());
  const PlacedStamp placed{Vec2(shelf->usedWidth + 1, shelf->y + 1), Vec2(stamp.bitmap.width, stamp.bitmap.height),
                           Vec2(stamp.left, stamp.top)};
  shelf->usedWidth += framed.width;
  return &(stamps_[key] = placed);
}

void StampAtlas::Clear() {
  shelves_.clear();
  stamps_.clear();
  Stamp white{Bitmap(kWhiteSide, kWhiteSide)};
  std::ranges::fill(white.bitmap.pixels, 255);
  // The first stamp after clearing lands in the texture's corner, where WhiteSpot expects it: from
  // 1 to 5 on each axis, with its middle at 3.
  Add({this}, white);
}

void StampAtlas::Grow() {
  auto larger = std::make_unique<Texture>(Side() * 2, Side() * 2, Texture::Unwritten());
  // Stamps keep their texels, so shelves_ and stamps_ stay valid, and old shelves gain room at
  // their far end.
  texture_->CopyTo(*larger);
  texture_ = std::move(larger);
}

Vec2 StampAtlas::WhiteSpot() const { return Vec2(1 + kWhiteSide / 2.0f) / static_cast<float>(Side()); }

StampAtlas::Shelf* StampAtlas::ShelfFor(int width, int height) {
  // Rounds up to a multiple of 8, 18 to 24, so that stamps of similar height share shelves.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == shelfHeight && shelf.usedWidth + width <= Side()) return &shelf;
  }
  const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  return y + shelfHeight <= Side() && width <= Side() ? &shelves_.emplace_back(Shelf{y, shelfHeight}) : nullptr;
}

size_t StampAtlas::KeyHash::operator()(const StampKey& key) const {
  constexpr size_t kPrime = 1099511628211;
  size_t hash = reinterpret_cast<size_t>(key.source);
  for (const int number : key.numbers) hash = (hash ^ static_cast<size_t>(number)) * kPrime;
  return hash;
}

}  // namespace engine
