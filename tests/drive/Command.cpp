/*
 * Keeps the driver's commands in one table, under the first word of their usage, and runs script
 * lines against it. CommandSet objects fill the table as they are constructed. RunCommand then
 * finds the command, checks the number of words, starts the game if needed and passes on the words
 * after the name. Failures are thrown as errors.
 */
#include "tests/drive/Command.h"

#include <algorithm>
#include <map>

#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "tests/drive/Session.h"

namespace drive {

using namespace engine;

namespace {

// The table is created on first use, because CommandSet objects in other source files may be
// constructed before this file's own globals.
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

// Both counts include the command's name. "drag TARGET TARGET [SECONDS]" has four words, one of
// them optional, so three or four fit. Each optional word needs its own bracket.
bool Fits(const std::string& usage, size_t wordCount) {
  const std::vector<std::string> words = Split(usage, ' ');
  const size_t optional = std::ranges::count(usage, '[');
  return wordCount >= words.size() - optional && (wordCount <= words.size() || Contains(words.back(), "..."));
}

}  // namespace

int Arguments::Int(size_t index) const {
  if (const auto number = ParseInt(Text(index))) return *number;
  throw Error(Text(index) + " is no whole number");
}

int Arguments::Int(size_t index, int least, int most) const {
  const int number = Int(index);
  if (number < least || number > most) throw Error(Format("{0} is not from {1} to {2}", number, least, most));
  return number;
}

float Arguments::Float(size_t index) const {
  if (const auto number = ParseFloat(Text(index))) return *number;
  throw Error(Text(index) + " is no number");
}

CommandSet::CommandSet(std::initializer_list<Command> commands) {
  for (const Command& command : commands) {
    const std::string name = Split(command.usage, ' ').front();
    // For a set at namespace scope nothing can catch this, so a duplicate name ends the program at
    // its start.
    if (!Commands().emplace(name, command).second) throw Error("two commands are named " + name);
  }
}

void RunCommand(const std::vector<Word>& words) {
  const auto found = Commands().find(words.at(0).text);
  if (found == Commands().end()) throw Error("unknown command; drive --help lists them");
  const Command& command = found->second;
  // Checked before the game starts, so a wrong line fails without that wait.
  if (!Fits(command.usage, words.size())) throw Error("usage: " + command.usage);
  if (command.needsGame) Session::Start();
  command.run({{words.begin() + 1, words.end()}});
}

std::string DescribeCommands() {
  std::string text;
  for (const auto& [name, command] : Commands()) text += Format("  {0,-30} {1}\n", command.usage, command.about);
  return text;
}

}  // namespace drive
