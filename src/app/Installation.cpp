#include "app/Installation.h"

namespace app {

std::filesystem::path ProjectRoot() { return SOFTBALL_ROOT; }

std::string_view Version() { return SOFTBALL_VERSION; }

}  // namespace app
