#include "tests/support/TestGame.h"

#include "tests/drive/Script.h"

namespace test {

void BootGame(const std::string& scene) {
  drive::Session::GetOptions().scene = scene;
  drive::Session::Start();
}

void Play(const std::string& script) {
  if (!drive::Session::IsStarted()) BootGame();
  drive::RunLines(drive::ParseScript(script, "script"));
}

}  // namespace test
