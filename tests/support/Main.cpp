#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/Fault.h"
#include "engine/base/Strings.h"
#include "tests/drive/Session.h"
#include "tests/support/Forked.h"

namespace {

// Gives a test a fresh home and the registered types, makes any fault fail it, and quits the game after it.
class GameEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    engine::SetFaultHandler([](const std::string& fault) { ADD_FAILURE() << "Fault: " << fault; });
    drive::Session::Prepare(home_.emplace().Path());
    drive::Session::AddTestData();
  }

  void TearDown() override {
    drive::Session::End();
    home_.reset();
  }

 private:
  std::optional<drive::TemporaryFolder> home_;
};

}  // namespace

// Besides googletest's options, `--forked[=JOBS]` runs each test in a process of its own that is forked from this one,
// JOBS at a time (1).
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new GameEnvironment);
  constexpr std::string_view kForked = "--forked";
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (!option.starts_with(kForked)) continue;
    const std::string_view jobs = option.substr(std::min(option.size(), kForked.size() + 1));
    return test::RunForked(jobs.empty() ? 1 : engine::ParseInt(jobs).value_or(1));
  }
  return RUN_ALL_TESTS();
}
