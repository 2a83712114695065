#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "tests/drive/Command.h"

namespace drive {

// One command of a script.
struct ScriptLine {
  std::string place;  // "tests/play/title.play:12"
  std::string text;
  std::vector<Word> words;
};

using Script = std::vector<ScriptLine>;

// Drops comments and empty lines, and puts included scripts in place. An included file is looked for beside `file`,
// then from the project's root.
Script ParseScript(const std::string& text, const std::filesystem::path& file);
// "-" is standard input.
Script ReadScript(const std::filesystem::path& file);

// Throws at the first line that fails or during which a fault is reported.
void RunLines(std::span<const ScriptLine> lines);
// Also obeys `restart`. The game's state is static, so each life but the last runs in a child process; this process
// must not have started the game yet.
void RunScript(const Script& script);

}  // namespace drive
