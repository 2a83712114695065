/*
 * Converts day counts to dates and back; the fractions used are exact in binary, so equality
 * holds.
 */
#include "engine/base/clock/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTimeTest, OleDatesConvertBothWays) {
  // The fraction counts forward even before day zero: -1.25 is one day back, then 6 hours on.
  const struct {
    double days;
    const char* text;
  } cases[] = {
      {0, "1899-12-30 00:00:00"},
      {25569, "1970-01-01 00:00:00"},
      {45351.75, "2024-02-29 18:00:00"},
      {-1.25, "1899-12-29 06:00:00"},
  };
  for (const auto& [days, text] : cases) {
    EXPECT_EQ(DateTime::FromOleDate(days).ToString(), text);
    EXPECT_EQ(DateTime::FromOleDate(days).ToOleDate(), days);
  }
  EXPECT_EQ(DateTime::FromCalendar(2024, 2, 29, 18).ToOleDate(), 45351.75);
  EXPECT_EQ(DateTime::FromOleDate(1e300).Year(), 9999);
}

}  // namespace
}  // namespace engine
