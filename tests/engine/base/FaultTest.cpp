#include "engine/base/Fault.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/drive/Session.h"

namespace engine {
namespace {

struct Seen {};

// The log of what a run met is read only at its first use, so the variable is set before anything is logged.
TEST(FaultTest, TheSeenLogNamesEachThingOnceForEachUse) {
  const drive::TemporaryFolder folder;
  const std::string log = (folder.Path() / "seen").string();
  ASSERT_EQ(setenv("SOFTBALL_SEEN_LOG", log.c_str(), 1), 0);

  LogSeen("made", typeid(Seen));
  LogSeen("open", typeid(Seen));
  LogSeen("made", typeid(Seen));
  LogSeen("menu", "MenuTop");
  LogSeen("menu", "MenuTop");
  LogSeen("open", "MenuTop");

  std::ifstream file(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  const std::string seen = Demangle(typeid(Seen).name());
  EXPECT_EQ(lines, (std::vector<std::string>{"made " + seen, "open " + seen, "menu MenuTop", "open MenuTop"}));
}

}  // namespace
}  // namespace engine
