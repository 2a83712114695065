/*
 * Runs the selected googletest tests in child processes forked from this one. SelectedUnits turns
 * the registered tests and the filter into units, and RunForked keeps up to the given number of
 * children going, collects them as they end and prints the output of those that failed. RunInChild
 * does a child's whole work and never returns to that loop. Suites must be registered through
 * ShareGame before RunForked starts, because the units are made once.
 */
#include "tests/support/Forked.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include "engine/base/Strings.h"
#include "tests/drive/Session.h"

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

// As long as ctest gives one test.
constexpr auto kLongestRun = std::chrono::seconds(900);

// The set is built at the first call, so static initialisers in other source files can add to it
// whatever order they run in.
std::set<std::string>& SharingSuites() {
  static std::set<std::string> suites;
  return suites;
}

// One process's work: a test, or a suite that shares its game.
struct Unit {
  // Used in the report only: the full test name, or "Suite.*" for a sharing suite. The child's
  // filter comes from the list of tests.
  std::string name;
  std::vector<std::string> tests;
};

struct Running {
  // Index into the units, which also names the output file.
  size_t unit = 0;
  Clock::time_point start;
  bool isKilled = false;
};

// An empty pattern matches nothing, and fnmatch answers 0 for a match.
bool MatchesAny(const std::string& patterns, const std::string& name) {
  return std::ranges::any_of(engine::Split(patterns, ':'), [&](const std::string& pattern) {
    return !pattern.empty() && fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
  });
}

// The filter's syntax is googletest's: patterns to run, then after a '-' patterns to leave out.
bool IsSelected(const std::string& filter, const std::string& name) {
  // In "ClockTest.*-*Year*" the part before the minus selects the suite and the part after it
  // drops RunsAYearWithItsEventsInOrder. Without a minus, substr takes the whole filter. An empty
  // first part, as in "-ClockTest.*", selects everything else.
  const size_t minus = filter.find('-');
  const std::string wanted = filter.substr(0, minus);
  if (!wanted.empty() && !MatchesAny(wanted, name)) return false;
  return minus == std::string::npos || !MatchesAny(filter.substr(minus + 1), name);
}

std::vector<Unit> SelectedUnits() {
  const std::string filter = GTEST_FLAG_GET(filter);
  const bool runsDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
  std::vector<Unit> units;
  const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  for (int s = 0; s < tests.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *tests.GetTestSuite(s);
    const bool shares = SharingSuites().contains(suite.name());
    // Pushed before its tests are known, so that back() below is the suite's unit; it is taken
    // away again if the filter leaves it no test.
    if (shares) units.push_back({std::string(suite.name()) + ".*", {}});
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
      // The full name is searched, so a disabled suite is left out as well as a disabled test.
      if (!IsSelected(filter, name) || (!runsDisabled && name.find("DISABLED_") != std::string::npos)) continue;
      if (!shares) units.push_back({name, {}});
      units.back().tests.push_back(name);
    }
    if (shares && units.back().tests.empty()) units.pop_back();
  }
  return units;
}

// Both output streams go to the unit's file, so that children running side by side don't mix their
// text. The filter is replaced by the unit's exact test names, and RUN_ALL_TESTS then runs just
// those.
[[noreturn]] void RunInChild(const Unit& unit, const std::filesystem::path& output) {
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  close(file);
  GTEST_FLAG_SET(filter, engine::Join(unit.tests, ":"));
  const int status = RUN_ALL_TESTS();
  std::cout.flush();
  std::exit(status);
}

std::string Seconds(Clock::duration span) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(span).count()) + " s";
}

}  // namespace

bool ShareGame(const std::string& suite) { return SharingSuites().insert(suite).second; }

int RunForked(int jobs) {
  const std::vector<Unit> units = SelectedUnits();
  const drive::TemporaryFolder outputs;
  const auto outputOf = [&](size_t unit) { return outputs.Path() / (std::to_string(unit) + ".txt"); };
  std::map<pid_t, Running> running;
  size_t next = 0, passed = 0, failed = 0;
  // Text still in the buffer at a fork is copied into the child, which would write it again.
  std::cout.flush();
  while (next < units.size() || !running.empty()) {
    // A count of 0 or less is taken as 1; otherwise no child would start and the outer loop would
    // not end.
    while (next < units.size() && static_cast<int>(running.size()) < std::max(jobs, 1)) {
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("cannot start a test's process");
      if (child == 0) RunInChild(units[next], outputOf(next));
      running[child] = {next++, Clock::now()};
    }
    int status = 0;
    // Doesn't block, so the loop can look at the time limits while children run.
    const pid_t ended = waitpid(-1, &status, WNOHANG);
    if (ended <= 0) {
      for (auto& [child, run] : running) {
        // The exchange makes sure the signal is sent once. The child stays in the map until
        // waitpid collects it.
        if (Clock::now() - run.start > kLongestRun && !std::exchange(run.isKilled, true)) kill(child, SIGKILL);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    // A copy, because the entry is erased next.
    const Running run = running.at(ended);
    running.erase(ended);
    const Unit& unit = units[run.unit];
    // A unit passes or fails as a whole: one failed test in a sharing suite of three adds 3 to the
    // failed count.
    const bool isGood = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    (isGood ? passed : failed) += unit.tests.size();
    if (isGood) continue;
    std::ifstream output(outputOf(run.unit));
    // isKilled is looked at first, since a child stopped for its time has also ended by a signal.
    std::cout << output.rdbuf() << "\n[  FAILED  ] " << unit.name << " after " << Seconds(Clock::now() - run.start)
              << (run.isKilled          ? ", stopped as too slow"
                  : WIFSIGNALED(status) ? ", killed by signal " + std::to_string(WTERMSIG(status))
                                        : "")
              << "\n\n";
  }
  std::cout << "tests: " << passed << " passed, " << failed << " failed\n";
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace test
