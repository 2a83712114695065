#pragma once

#include <filesystem>
#include <string_view>

namespace app {

// The folder that holds data/ and tests/ of the tree this was built from. It is fixed at build time; only programs that
// run from that tree's build folder (the driver, the tests, the benchmarks) may rely on it.
std::filesystem::path ProjectRoot();

// Where the game reads its data: share/softball of the prefix that the program is installed in, or else data/ of the
// tree it was built from, when it runs from that tree's build folder. Throws, naming where it looked, when neither
// holds the data, and when the program's own folder or the data cannot be read. Found once.
const std::filesystem::path& DataFolder();

// Reports as a fault each file that data/ held when the program was built and that the data folder now lacks, or holds
// as something else than a plain file.
void CheckShippedFiles();

// Throws, naming the packages to install, when a font that the game's pictures are drawn with is missing; warns in one
// line when only a font of its letters is, which other installed fonts stand in for where they can.
void CheckFonts();

std::string_view Version();

}  // namespace app
