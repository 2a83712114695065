#include <CLI/CLI.hpp>
#include <cctype>
#include <iostream>
#include <random>

#include "app/Game.h"
#include "app/Icon.h"
#include "app/Installation.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/numbers/Random.h"
#include "engine/storage/UserFolders.h"
#include "engine/window/Window.h"

namespace {

constexpr int kWindowIconSide = 128;

struct Options {
  std::string home;
  std::string scene;
  std::string extraData;
};

// False when another copy of the game already uses the saves, which this one then leaves alone.
bool Play(const Options& options) {
  // A missing or broken data folder, the shipped one or one added, is told before any window opens.
  app::PrepareGame();
  if (!options.extraData.empty()) engine::DataFiles::AddRoot(std::filesystem::absolute(options.extraData));
  app::CheckFonts();
  app::CheckGameData();
  engine::Window window("Softball");
  engine::AudioDevice::Open();
  engine::UserFolders::SetHome(options.home);
  engine::Random::Seed(std::random_device()());
  window.SetIcon(app::DrawIcon(kWindowIconSide));
  if (std::string reason; !engine::UserFolders::Claim(&reason)) {
    std::cerr << "softball: " << reason << '\n';
    app::ShowFolderInUse(reason);
    window.Run();
    app::EndWithoutSaving();
    return false;
  }
  // The game plays on without its options, which the title also tells.
  if (const std::string problem = engine::UserFolders::ConfigProblem(); !problem.empty())
    std::cerr << "softball: " << problem << '\n';
  window.RestorePlacement();
  app::StartGame(options.scene);
  window.Run();
  window.KeepPlacement();
  app::EndGame();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App commandLine("A softball club-management game.", "softball");
  commandLine.set_version_flag("--version", "softball " + std::string(app::Version()));
  commandLine.add_option("--home", options.home, "Keep saves and preferences in this folder")->type_name("DIR");
  commandLine
      .add_option("--scene", options.scene,
                  "Start in this scene: start (the title, by default), samples, benchSimulation, benchBallFlight or "
                  "benchPlayGames")
      ->type_name("NAME");
  commandLine.add_option("--data", options.extraData, "Also read data files from this folder")
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
  // One status for every command line that cannot be used, as for any other failure to start.
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& asked) {
    return commandLine.exit(asked);
  } catch (const CLI::ParseError& error) {
    std::string problem = error.what();
    if (!problem.empty()) problem[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(problem[0])));
    std::cerr << "softball: " << problem << " (softball --help lists the options)\n";
    return EXIT_FAILURE;
  }

  int status = EXIT_SUCCESS;
  try {
    if (!Play(options)) status = EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "softball: " << error.what() << '\n';
    engine::Window::ShowError(error.what());
    status = EXIT_FAILURE;
  }
  engine::AudioDevice::Close();
  return status;
}
