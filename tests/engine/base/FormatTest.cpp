#include "engine/base/Format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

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
  EXPECT_EQ(Format("{{{0}}} [{1,4}] [{1,-3}]", "{1}", "한글"), "{{1}} [  한글] [한글 ]");
  EXPECT_EQ(Format("{1} {x} {-1} {} {0", 5), "{1} {x} {-1} {} {0");
}

TEST(FormatTest, AKoreanParticleAfterAPlaceholderFollowsTheLastSyllable) {
  const struct {
    const char* format;
    FormatArgument word;
    const char* text;
  } cases[] = {
      {"{0}와(과) 계약", "두바퀴살 자전거", "두바퀴살 자전거와 계약"},
      {"{0}와(과) 계약", "금빛 은행", "금빛 은행과 계약"},
      {"{0}과(와)", "바다", "바다와"},
      {"{0}이(가) 해지", "자전거", "자전거가 해지"},
      {"{0}이(가) 해지", "<b>은행</b>", "<b>은행</b>이 해지"},
      {"{0}을(를)", "방망이", "방망이를"},
      {"{0}을(를)", "장갑", "장갑을"},
      {"{0}은(는)", "투수", "투수는"},
      {"{0}은(는)", "포수진", "포수진은"},
      {"{0}(으)로", "서울", "서울로"},
      {"{0}(으)로", "부산", "부산으로"},
      {"{0}(으)로", "바다", "바다로"},
      {"{0}이(가)", "서울", "서울이"},
      {"{0}이(가)", 3, "3이"},
      {"{0}와(과)", 2, "2와"},
      {"{0}(으)로", 10, "10으로"},
      {"{0}(으)로", 7, "7로"},
      {"{0}와(과)", "Foxes", "Foxes와(과)"},
      {"{0} 와(과)", "바다", "바다 와(과)"},
      {"바다와(과)", "", "바다와(과)"},
  };
  for (const auto& [format, word, text] : cases) EXPECT_EQ(Format(format, word), text) << format;
}

}  // namespace
}  // namespace engine
