/*
 * Draws the game's icon once for each size asked for and writes each as a PNG, then turns the
 * count of reported faults into the exit status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Game.h"
#include "app/Icon.h"
#include "engine/base/Fault.h"

// Writes the game's icon in the sizes that desktops use, laid out as in an icon theme: FOLDER/48x48/apps/NAME.png.
int main(int argc, char** argv) {
  std::filesystem::path folder;
  std::string name;
  std::vector<int> sides;
  CLI::App commandLine("Draws the game's icon for the desktop.", "draw-icon");
  commandLine.add_option("FOLDER", folder, "Where the theme's size folders go")->required();
  commandLine.add_option("NAME", name, "The icon's file name, without .png")->required();
  // The range holds for each size by itself, so a 0 among good sizes ends the run before any
  // folder is made.
  commandLine.add_option("SIDES", sides, "The sizes, in pixels")->required()->check(CLI::Range(1, 1024));
  CLI11_PARSE(commandLine, argc, argv);

  engine::Guarded("drawing the icon", [&] {
    app::PrepareGame();
    for (const int side : sides) {
      const engine::Bitmap picture = app::DrawIcon(side);
      const std::filesystem::path file = folder / (std::to_string(side) + "x" + std::to_string(side)) / "apps";
      std::filesystem::create_directories(file);
      // An empty picture, as from a missing mesh, is reported like a failed write, and the loop
      // goes on to the next size.
      if (picture.pixels.empty() || !picture.SavePng(file / (name + ".png")))
        engine::ReportFault("cannot write the icon in " + file.string());
    }
  });
  return engine::FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
