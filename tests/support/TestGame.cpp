#include "tests/support/TestGame.h"

#include "tests/drive/Script.h"

namespace test {

void BootGame(const std::string& scene) {
  std::optional<std::string>& booted = drive::Session::GetOptions().scene;
  // The tests of a suite that shares its game must all ask for one scene.
  if (drive::Session::IsStarted() && booted != scene)
    throw std::logic_error("the game runs in " + booted.value_or("?"));
  booted = scene;
  drive::Session::Start();
}

void Play(const std::string& script) {
  if (!drive::Session::IsStarted()) BootGame();
  drive::RunLines(drive::ParseScript(script, "script"));
}

}  // namespace test
