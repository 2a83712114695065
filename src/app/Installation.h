#pragma once

#include <filesystem>
#include <string_view>

namespace app {

// The folder that holds data/ and tests/. It is fixed at build time, so nothing depends on the working directory.
std::filesystem::path ProjectRoot();

std::string_view Version();

}  // namespace app
