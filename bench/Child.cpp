/*
 * Runs the bench program again as a child and turns what it prints into a ChildRun; the same code
 * gives the child its means of printing and of measuring its own memory. RunChild hands the child
 * a pipe as standard output, passes each line to Take with the seconds since the spawn, and
 * collects the exit status once the pipe has closed.
 */
#include "bench/Child.h"

#include <fmt/format.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

// The colon keeps a field from matching a longer name that begins with it. The conversion skips
// blanks and stops at the unit, so "VmRSS:   2048 kB" gives 2048; an absent field gives 0.
double StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1));
  }
  return 0;
}

// Sounds go nowhere, and a machine without a display gets a window that shows nothing.
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  variables.emplace_back("SDL_AUDIODRIVER=dummy");
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) variables.emplace_back("SDL_VIDEODRIVER=offscreen");
  return variables;
}

// The spawn needs arrays that end in a null pointer. These point into the given strings, which
// must outlive the call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Only the first "shown" sets the time. A repeated figure replaces the earlier value, one without
// a readable number is dropped, and lines of other kinds are ignored.
void Take(const std::string& line, double seconds, ChildRun& run) {
  std::istringstream words(line);
  std::string kind;
  words >> kind;
  if (kind == "shown" && !run.shownSeconds) run.shownSeconds = seconds;
  if (kind == "figure") {
    std::string name;
    double value = 0;
    if (words >> name >> value) run.figures[name] = value;
  }
  if (kind == "frame") run.frames.push_back(line.substr(kind.size() + 1));
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& arguments) {
  using Clock = std::chrono::steady_clock;
  std::vector<std::string> command = {"/proc/self/exe", "--child"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = ChildEnvironment();

  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int failure = posix_spawn(&child, command.front().c_str(), &actions, nullptr, Pointers(command).data(),
                                  Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent still held this writing end, the reading loop below would never see the end
  // of the output.
  close(ends[1]);
  if (failure != 0) {
    close(ends[0]);
    throw std::runtime_error("cannot start the child " + arguments.front());
  }

  ChildRun run;
  FILE* output = fdopen(ends[0], "r");
  char* line = nullptr;
  size_t capacity = 0;
  for (ssize_t length; (length = getline(&line, &capacity, output)) > 0;) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Take(std::string(line, line[length - 1] == '\n' ? length - 1 : length), seconds, run);
  }
  free(line);
  fclose(output);
  int status = 0;
  // Waiting comes after reading, because a child that has filled the pipe cannot exit until
  // someone empties it.
  waitpid(child, &status, 0);
  // A child ended by a signal has no exit status and does not pass.
  run.passed = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
  return run;
}

// Whole lines at once, so that the processes that a script forks for its lives do not mix theirs.
void Tell(const std::string& line) {
  const std::string whole = line + '\n';
  if (write(STDOUT_FILENO, whole.data(), whole.size()) < 0) std::perror("bench");
}

void TellFigure(const std::string& name, double value) { Tell(fmt::format("figure {} {}", name, value)); }

double ResidentMegabytes() { return StatusKilobytes("VmRSS") / 1024; }

double PeakResidentMegabytes() { return StatusKilobytes("VmHWM") / 1024; }

double AnonymousMegabytes() { return StatusKilobytes("RssAnon") / 1024; }

// Adds the bytes in use within the allocator's arenas to those of blocks mapped on their own,
// which the first count leaves out.
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

}  // namespace bench
