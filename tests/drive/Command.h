#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace drive {

// One word of a script's line; "a text in quotes" is one word.
struct Word {
  std::string text;
  bool quoted = false;
};

// The words after a command's name. Their number has been checked against the command's usage.
struct Arguments {
  bool Has(size_t index) const { return index < words.size(); }
  const std::string& Text(size_t index) const { return words.at(index).text; }
  // These throw where the word is no such number.
  int Int(size_t index) const;
  // Also throws where the number is not from `least` to `most`.
  int Int(size_t index, int least, int most) const;
  float Float(size_t index) const;
  float Float(size_t index, float fallback) const { return Has(index) ? Float(index) : fallback; }

  std::vector<Word> words;
};

// Something a script can do. It fails by throwing an engine::Error.
struct Command {
  // The name and its words, as in "drag TARGET TARGET [SECONDS]"; a last word with "..." takes any number.
  std::string usage;
  std::string about;
  std::function<void(const Arguments&)> run;
  // False for a command that may come before the game has started; any other starts it.
  bool needsGame = true;
};

// Adds commands to the driver. Define one in any source file of this folder:
//
//   const CommandSet kCommands = {
//       {"coins AMOUNT", "sets the club's coins", [](const Arguments& arguments) { SetCoins(arguments.Int(0)); }},
//   };
struct CommandSet {
  CommandSet(std::initializer_list<Command> commands);
};

// Runs the command that the first word names.
void RunCommand(const std::vector<Word>& words);
// A line for each command.
std::string DescribeCommands();

}  // namespace drive
