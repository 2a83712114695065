#pragma once

#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"

namespace VellPackage {

// What the game's lenient reader passes over, each with its line: a first line that names no language, a line that is
// not UTF-8 or holds a control character, a repeated key, a text missing in a language, a stray comma or quote, and a
// translation whose "{0}" arguments differ from the first language's.
std::vector<std::string> FindTextTableFaults(const engine::TextAsset& table);

}  // namespace VellPackage
