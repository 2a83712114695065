/*
 * Logs about a megabyte of events and checks that the current and the old log both hold at least
 * one event's worth of text and stay within the limit.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include "engine/storage/UserFolders.h"

namespace engine {
namespace {

TEST(AnalyticsTest, TheLocalLogStaysBounded) {
  const std::string value(1000, 'x');
  // A thousand values of 1000 bytes have to be enough to make the log roll over, or the old file
  // would not exist.
  for (int event = 0; event < 1000; ++event) Analytics::Get().LogEvent("Item", "Top", value);
  for (const char* name : {"analytics.log", "analytics.old.log"}) {
    EXPECT_GT(file_size(UserFolders::DataFile(name)), value.size());
    EXPECT_LE(file_size(UserFolders::DataFile(name)), Analytics::kLargestLocalLog);
  }
}

}  // namespace
}  // namespace engine
