/*
 * Checks text handling by code point, dictionary order and strict number parsing.
 */
#include "engine/base/Strings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StringsTest, WorksInCodePointsAndBearsBrokenBytes) {
  EXPECT_EQ(FirstCodePoints("a한🪙z", 3), "a한🪙");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a한🪙")), "a한🪙");
  // The first two bytes of a three-byte character become one replacement mark.
  EXPECT_EQ(DecodeUtf8("a\xED\x95"), U"a\uFFFD");
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
  EXPECT_EQ(ToUpper("élan 한"), "ÉLAN 한");
}

TEST(StringsTest, DictionaryOrderLooksAtLettersBeforeCase) {
  // By plain byte value "B" would come before "a".
  EXPECT_LT(CompareLinguistic("a2", "B1"), 0);
  EXPECT_LT(CompareLinguistic("B1", "b2"), 0);
  EXPECT_GT(CompareLinguistic("a", ""), 0);
}

TEST(StringsTest, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  // The last one does not fit an int.
  for (const char* text : {"", "1x", "+-1", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
}

}  // namespace
}  // namespace engine
