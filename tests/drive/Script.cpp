/*
 * Reads scripts into a flat list of commands and plays them, across restarts. Reading splits each
 * line into words and splices included files in, so that the runner meets plain commands that know
 * their place. Playing cuts the list at each restart: a piece before one runs in a forked child,
 * which sends its clock, seeds, size and scene back through a pipe for the next life. The last
 * piece runs in this process.
 */
#include "tests/drive/Script.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/Installation.h"
#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/clock/WallClock.h"
#include "tests/drive/Session.h"
#include "tests/drive/checks/LessonCheck.h"

namespace drive {

using namespace engine;
using std::filesystem::path;

namespace {

constexpr int kDeepestInclude = 16;

std::vector<Word> SplitWords(const std::string& line) {
  std::vector<Word> words;
  std::istringstream stream(line);
  // A # ends the line only where a word would start: in `tap "a b" c#d # e` the words are tap, a b
  // and c#d. Quotes make one word of a text with spaces, and the flag remembers that they were
  // there.
  while (!(stream >> std::ws).eof() && stream.peek() != '#') {
    Word& word = words.emplace_back(Word{.quoted = stream.peek() == '"'});
    stream >> std::quoted(word.text);
  }
  return words;
}

std::string ReadAll(std::istream& stream) { return {std::istreambuf_iterator<char>(stream), {}}; }

std::string ReadFile(const path& file) {
  if (!std::filesystem::is_regular_file(file)) throw Error("there is no script " + file.string());
  std::ifstream stream(file);
  return ReadAll(stream);
}

void AppendLines(const std::string& text, const path& file, int depth, Script& script) {
  // Depth counts nested includes, the outermost script being 0. Sixteen levels pass and the next
  // one throws, which ends a cycle before it exhausts the stack.
  if (depth > kDeepestInclude) throw Error(file.string() + " includes itself");
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    // Counts empty and comment lines too, so that the place matches what an editor shows.
    ++number;
    const std::vector<Word> words = SplitWords(line);
    if (words.size() == 2 && words[0].text == "include") {
      // For standard input the parent path is empty, so this looks in the working directory.
      const path beside = file.parent_path() / words[1].text;
      const path included = std::filesystem::exists(beside) ? beside : app::ProjectRoot() / words[1].text;
      AppendLines(ReadFile(included), included, depth + 1, script);
    } else if (!words.empty()) {
      script.push_back({Format("{0}:{1}", file.string(), number), std::string(Trim(line)), words});
    }
  }
}

// What a life hands on to the next, besides its files.
struct Legacy {
  static constexpr size_t kLongestSceneName = 255;

  DateTime now;
  std::optional<uint64_t> seed, scriptSeed;
  std::optional<glm::ivec2> size;
  // The struct crosses the pipe as raw bytes, so the name lies inside it: a std::string would
  // bring a pointer into the child's memory. The extra byte stays zero and ends the text, as
  // copy() writes no terminator and cuts longer names.
  char scene[kLongestSceneName + 1] = {};
};

Legacy MakeLegacy() {
  const Options& options = Session::GetOptions();
  Legacy legacy{WallClock::Now(), options.seed, options.scriptSeed, options.size};
  options.scene.value_or("").copy(legacy.scene, Legacy::kLongestSceneName);
  return legacy;
}

void Inherit(const Legacy& legacy) {
  WallClock::Set(legacy.now);
  Options& options = Session::GetOptions();
  // Filled by position, so the order must follow the fields of Options. Whether to keep going and
  // the language are not handed on, and keep this process's values.
  options = {legacy.seed, legacy.scene, legacy.size, options.keepGoing, options.language, legacy.scriptSeed};
}

[[noreturn]] void LiveAsChild(std::span<const ScriptLine> lines, int pipeToParent) {
  Guarded("drive", [&] {
    RunLines(lines);
    // Does nothing if a command has started the game already; a life without such a command starts
    // here.
    Session::Start();
    Session::End();
  });
  const Legacy legacy = MakeLegacy();
  // After a fault nothing is written, and the parent takes the missing bytes for failure. So a
  // fault before a restart ends the run even with --keep-going.
  const bool passed = FaultCount() == 0 && write(pipeToParent, &legacy, sizeof legacy) == sizeof legacy;
  // _Exit flushes no streams, hence this line. It also runs no destructors, so the child leaves
  // alone what the parent still needs, such as the temporary home.
  std::cout.flush();
  std::_Exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool RunInChild(std::span<const ScriptLine> lines) {
  int ends[2];
  const pid_t child = pipe(ends) == 0 ? fork() : -1;
  if (child < 0) throw Error("cannot start a process");
  if (child == 0) LiveAsChild(lines, ends[1]);
  // While the parent held this end open, its read would never see the end of the pipe, and would
  // hang after a child that died without writing.
  close(ends[1]);
  Legacy legacy;
  const bool passed = read(ends[0], &legacy, sizeof legacy) == sizeof legacy;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (passed) Inherit(legacy);
  return passed;
}

[[noreturn]] void FailOutOfPlace(const Arguments&) { throw Error("only a whole script that drive runs can do this"); }

// The script's reader and runner handle these two themselves.
const CommandSet kCommands = {
    {"include FILE", "runs another script", FailOutOfPlace},
    {"restart", "quits and starts again on the same folder", FailOutOfPlace},
};

}  // namespace

Script ParseScript(const std::string& text, const path& file) {
  Script script;
  AppendLines(text, file, 0, script);
  return script;
}

Script ReadScript(const path& file) { return ParseScript(file == "-" ? ReadAll(std::cin) : ReadFile(file), file); }

void RunLines(std::span<const ScriptLine> lines) {
  for (const ScriptLine& line : lines) {
    try {
      // Faults may be reported without an exception, so they are counted around the command and
      // the lesson check. Keeping going forgives only these: an exception always ends the script.
      const int faults = FaultCount();
      RunCommand(line.words);
      CheckLessonPanels();
      if (FaultCount() > faults && !Session::GetOptions().keepGoing) throw Error("the game reported a fault");
    } catch (const std::exception& error) {
      throw Error(Format("{0}: {1}: {2}", line.place, line.text, error.what()));
    }
  }
}

void RunScript(const Script& script) {
  const auto isRestart = [](const ScriptLine& line) {
    return line.words.size() == 1 && line.words[0].text == "restart";
  };
  auto first = script.begin();
  // For the commands a, restart, b, a child plays a and this process plays b. A script that ends
  // in a restart leaves an empty last piece, and Start below still begins that life.
  for (auto last = first; (last = std::find_if(first, script.end(), isRestart)) != script.end(); first = last + 1) {
    if (!RunInChild({first, last})) throw Error(last->place + ": the game failed before this restart");
  }
  RunLines({first, script.end()});
  Session::Start();
}

}  // namespace drive
