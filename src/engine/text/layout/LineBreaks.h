#pragma once

#include <string_view>
#include <vector>

namespace engine {

// For each byte offset of UTF-8 text, and for its end, whether a line may start there. Korean words stay whole.
std::vector<bool> FindLineBreaks(std::string_view text);

}  // namespace engine
