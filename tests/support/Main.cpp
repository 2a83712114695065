#include <gtest/gtest.h>

#include "engine/base/Fault.h"
#include "tests/drive/Session.h"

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

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new GameEnvironment);
  return RUN_ALL_TESTS();
}
