/*
 * Checks number formats, placeholders and the choice of Korean particles by comparing whole texts.
 * Where a format cannot be applied, the text is expected to stay as written.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. A value that rounds to zero loses
// its minus sign and takes the third section of a format, as -0.2 does.
TEST(FormatTest, NumbersFollowTheirFormat) {
  const struct {
    FormatArgument number;
    const char* format;
    const char* text;
  } cases[] = {
      {1234567, "n0", "1,234,567"},
      {-999, "N0", "-999"},
      {0, "n0", "0"},
      {999.5f, "n0", "1,000"},
      {INT64_MIN, "n0", "-9,223,372,036,854,775,808"},
      {2.5f, "0", "3"},
      {-2.5f, "0", "-3"},
      {-0.4f, "0", "0"},
      {0.25f, "0.#", "0.3"},
      {0.04f, "0.#", "0"},
      {0.005f, "0.#", "0"},
      {0.05f, "0.#", "0.1"},
      {9.96f, "0.#", "10"},
      {2.675f, "F2", "2.68"},
      {7, "00", "07"},
      {123, "00", "123"},
      {-7, "D2", "-07"},
      {0.333f, "#.000", ".333"},
      {3, "+#;-#;0", "+3"},
      {-20, "+#;-#;0", "-20"},
      {0, "+#;-#;0", "0"},
      {0, "+#;-#;+0", "+0"},
      {-0.2f, "+#;-#;0", "0"},
      {0.125, "0.#%", "12.5%"},
      {12345, "#,##0", "12,345"},
      {3.0f, "", "3"},
      {0.1f * 3, "", "0.3"},
      {0.0f, "", "0"},
      {-0.025, "", "-0.025"},
      {1500.0f, "", "1500"},
  };
  for (const auto& [number, format, text] : cases) EXPECT_EQ(FormatNumber(number, format), text) << format;
}

TEST(FormatTest, FillsPlaceholdersAndLeavesBrokenOnesAlone) {
  EXPECT_EQ(Format("{1}{0:00} {1}", 3, "att"), "att03 att");
  // Doubled braces stand for one, and an inserted "{1}" is not filled again. Widths count
  // characters, not bytes: two syllables get two spaces to reach 4.
  EXPECT_EQ(Format("{{{0}}} [{1,4}] [{1,-3}]", "{1}", "한글"), "{{1}} [  한글] [한글 ]");
  EXPECT_EQ(Format("{1} {x} {-1} {} {0", 5), "{1} {x} {-1} {} {0");
}

// After a vowel, after ㄹ (which takes "로" as a vowel does) and after any other final consonant; a digit as it is
// read.
TEST(FormatTest, AKoreanParticleAfterAPlaceholderFollowsTheLastSyllable) {
  constexpr const char* kPairs = "{0}와(과) {0}이(가) {0}을(를) {0}은(는) {0}(으)로";
  const struct {
    FormatArgument word;
    const char* text;
  } cases[] = {
      {"자전거", "자전거와 자전거가 자전거를 자전거는 자전거로"},
      {"서울", "서울과 서울이 서울을 서울은 서울로"},
      {"빵집", "빵집과 빵집이 빵집을 빵집은 빵집으로"},
      {2, "2와 2가 2를 2는 2로"},
      {7, "7과 7이 7을 7은 7로"},
      {10, "10과 10이 10을 10은 10으로"},
      {"Foxes", "Foxes와(과) Foxes이(가) Foxes을(를) Foxes은(는) Foxes(으)로"},
  };
  for (const auto& [word, text] : cases) EXPECT_EQ(Format(kPairs, word), text);
  EXPECT_EQ(Format("{0}과(와) {0}를(을)", "바다"), "바다와 바다를");
  // Tags are skipped when the last syllable is looked for.
  EXPECT_EQ(Format("{0}이(가) 해지", "<b>은행</b>"), "<b>은행</b>이 해지");
  // A particle is chosen only directly after a placeholder, not after a space or after fixed text.
  EXPECT_EQ(Format("{0} 와(과), 바다와(과)", "바다"), "바다 와(과), 바다와(과)");
}

}  // namespace
}  // namespace engine
