#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/paint/gpu/PaintSurface.h"
#include "engine/paint/gpu/StampAtlas.h"
#include "engine/render/gpu/RenderTarget.h"

namespace engine {
namespace {

Stamp Solid(int side, uint8_t red) {
  Stamp stamp{Bitmap(side, side)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) *stamp.bitmap.At(x, y) = red, stamp.bitmap.At(x, y)[3] = 255;
  }
  return stamp;
}

// The red of one texel of the atlas.
int RedAt(const StampAtlas& atlas, Vec2 texel) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas.Picture().Id(), 0);
  uint8_t pixel[4] = {};
  glReadPixels(static_cast<int>(texel.x), static_cast<int>(texel.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return pixel[0];
}

TEST(StampAtlas, GrowingKeepsTheStampsWhereTheyWere) {
  constexpr int kSide = 200;
  StampAtlas atlas;
  std::vector<std::pair<StampKey, PlacedStamp>> placed;
  for (int i = 1;; ++i) {
    const StampKey key{nullptr, {i}};
    const PlacedStamp* stamp = atlas.Add(key, Solid(kSide, static_cast<uint8_t>(i * 7)));
    if (!stamp) break;
    placed.emplace_back(key, *stamp);
  }
  ASSERT_EQ(atlas.Side(), StampAtlas::kFirstSide);
  ASSERT_TRUE(atlas.CanGrow());
  atlas.Grow();
  EXPECT_EQ(atlas.Side(), StampAtlas::kLargestSide);
  for (const auto& [key, stamp] : placed) {
    ASSERT_NE(atlas.Find(key), nullptr);
    EXPECT_EQ(atlas.Find(key)->corner, stamp.corner);
    EXPECT_EQ(RedAt(atlas, stamp.corner + Vec2(kSide / 2)), key.numbers[0] * 7) << key.numbers[0];
  }
  EXPECT_NE(atlas.Add({nullptr, {-1}}, Solid(kSide, 1)), nullptr);
  EXPECT_FALSE(atlas.CanGrow());
}

// A first-sized atlas holds twenty of these stamps. A full one lets go of what earlier paintings placed, and grows only
// for a painting that needs more than it holds.
TEST(StampAtlas, OnlyOnePaintingThatNeedsMoreMakesItGrow) {
  constexpr int kSide = 200;
  constexpr int kHeld = 20;
  const RenderTarget target(64, 64);
  target.Bind();
  PaintSurface surface;
  int made = 0;
  const auto paint = [&](int first, int count) {
    surface.Begin({});
    for (int i = first; i < first + count; ++i) {
      surface.Place({nullptr, {i}}, [&] { return ++made, Solid(kSide, 1); });
    }
    surface.Flush();
  };
  paint(0, kHeld);
  paint(0, kHeld);
  EXPECT_EQ(made, kHeld);
  paint(kHeld, 1);
  paint(0, 1);
  EXPECT_EQ(made, kHeld + 2) << "the earlier painting's stamps are let go";
  // Each painting lets go of older stamps, until one fills the atlas twice and it grows.
  for (int i = 0; i < 3; ++i) paint(100, kHeld + 10);
  made = 0;
  paint(100, kHeld + 10);
  EXPECT_EQ(made, 0) << "once grown, all of one painting's stamps are held";
}

}  // namespace
}  // namespace engine
