/*
 * Checks how marked-up text becomes spans, where lines may break, and how a layout fits text into
 * a box. LayoutOf makes a layout from text and format, and the tests then ask it for sizes, line
 * counts or missing glyphs. Boxes are derived from the text's own measured size, so no font
 * metrics are written into the tests.
 */
#include "engine/text/layout/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/base/Fault.h"
#include "engine/text/Markup.h"
#include "engine/text/layout/LineBreaks.h"

namespace engine {
namespace {

TextLayout LayoutOf(std::string_view text, const TextFormat& format = {.rich = true}) {
  TextLayout layout;
  layout.Set(text, format);
  return layout;
}

TEST(MarkupTest, TagsNestAndWhatIsNoTagStaysInTheText) {
  const std::vector<TextSpan> spans =
      ParseMarkup("<size=150%><color=yellow>a</color><sprite=\"points\" name=fan></size>b");
  ASSERT_EQ(spans.size(), 3);
  EXPECT_TRUE(spans[0].color);
  EXPECT_EQ(spans[1].sprite, "points/fan");
  // 150% of 20 is 30. The sprite stands after the closing color tag but inside the size tag, so it
  // has the size and no color.
  EXPECT_EQ(spans[1].size.For(20), 30);
  EXPECT_FALSE(spans[1].color);
  EXPECT_EQ(spans[2].size.For(20), 20);

  for (const char* typed :
       {"I <3 you", "<", "a<b", "<<>>", "<size=huge>", "<size=1e30>", "<color=#12>", "<sprite=x>"}) {
    EXPECT_EQ(StripMarkup(typed), typed);
  }
}

TEST(TextLayoutTest, KoreanBreaksBetweenWordsOnly) {
  const std::string first = "우리 ";
  const std::vector<bool> breaks = FindLineBreaks(first + "구단은");
  // Entries go by byte: two syllables of three bytes and a space put the second word at 7. The
  // count below leaves out the last entry, the end of the text.
  EXPECT_TRUE(breaks[first.size()]);
  EXPECT_EQ(std::count(breaks.begin(), breaks.end() - 1, true), 1);
}

TEST(TextLayoutTest, WrapsThenShrinksThenOverflowsOrEndsWithDots) {
  TextFormat format{.size = 20, .minSize = 16};
  TextLayout layout = LayoutOf("Play ball today", format);
  const Vec2 natural = layout.Measure();
  const Vec2 narrower(natural.x * 0.9f, natural.y);
  const Vec2 tiny(natural.x * 0.5f, natural.y);

  EXPECT_EQ(layout.LineCount(natural), 1);
  EXPECT_EQ(layout.LineCount(narrower * Vec2(1, 2)), 2);
  // 0.9 of the width needs size 20 * 0.9 = 18, above the minimum of 16. Half the width would need
  // 10, so that box overflows.
  EXPECT_EQ(layout.FittedSize(narrower), 18);
  EXPECT_FALSE(layout.Overflows(narrower));
  EXPECT_TRUE(layout.Overflows(tiny));
  format.ellipsis = true;
  EXPECT_FALSE(LayoutOf("Play ball today", format).Overflows(tiny));
}

TEST(TextLayoutTest, FallsBackThroughTheFontsAndKnowsWhatItLacks) {
  EXPECT_FALSE(LayoutOf("Club 구단 ★ → 🥎 🏷️ <sprite=\"points\" name=coins>").LacksGlyph());
  EXPECT_TRUE(LayoutOf("\u0378").LacksGlyph());
  EXPECT_GT(LayoutOf("cut \xEA\xB5").Measure().x, LayoutOf("cut").Measure().x);

  const FaultCapture capture;
  LayoutOf("<sprite=\"points\" name=unheard>").Measure();
  EXPECT_EQ(capture.Faults().size(), 1);
}

TEST(TextLayoutTest, ShapesOnlyWhenTheWordsChange) {
  TextLayout layout = LayoutOf("Coins 10", {});
  layout.Measure();
  // The count is a running total, so only differences matter: a new size or width adds nothing,
  // new words add one.
  const int64_t shaped = ShapedText::ShapeCount();
  layout.Set("Coins 10", {.size = 32});
  layout.LineCount({50, 200});
  EXPECT_EQ(ShapedText::ShapeCount(), shaped);
  layout.Set("Coins 11", {.size = 32});
  layout.Measure();
  EXPECT_EQ(ShapedText::ShapeCount(), shaped + 1);
}

}  // namespace
}  // namespace engine
