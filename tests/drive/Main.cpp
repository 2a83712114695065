/*
 * Turns a command line into one run of the game. Parsing writes the session's own settings
 * straight into its static options and the rest into a job, which is then carried out inside a
 * guard. The job readies a home folder, claims it, and then either checks the data files or plays
 * a script, with random play after it where asked. The exit code depends on the count of reported
 * faults.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Fault.h"
#include "engine/storage/UserFolders.h"
#include "tests/drive/Monkey.h"
#include "tests/drive/Script.h"
#include "tests/drive/Session.h"
#include "tests/drive/checks/CheckData.h"

namespace {

using namespace drive;

struct Job {
  std::string name;
  std::string home;
  std::string size;
  std::string script;
  int steps = 1000;
};

// Binds the options to `job` and to the session's options by reference, so both must outlive the
// parsing that fills them.
void DescribeCommandLine(CLI::App& commandLine, Job& job) {
  Options& options = Session::GetOptions();
  commandLine.add_option("--seed", options.seed, "Seeds the game and the monkey")->type_name("N");
  commandLine.add_option("--home", job.home, "Saves and preferences (default: a fresh folder)")->type_name("DIR");
  commandLine.add_option("--scene", options.scene, "The first scene")->type_name("NAME");
  commandLine.add_option("--size", job.size, "The screen's size in pixels")->type_name("WxH");
  commandLine
      .add_option("--language", options.language,
                  "Starts in english or korean, finds English texts also by their translation, and names shots -ko")
      ->type_name("NAME");
  // Subcommands inherit the fallthrough when they are added, so this comes before them. It lets
  // the options above stand after the subcommand too, as in "run a.play --seed 3".
  commandLine.require_subcommand(1)->fallthrough();

  commandLine.add_subcommand("check-data", "Loads every data file and reports what is wrong");
  CLI::App* run = commandLine.add_subcommand("run", "Plays a script");
  run->add_option("SCRIPT", job.script, "A file, or - for standard input")->required();
  run->add_flag("--keep-going", options.keepGoing, "Plays on after a fault, and fails at the end");
  CLI::App* monkey = commandLine.add_subcommand("monkey", "Taps, drags and presses back at random");
  monkey->add_option("--steps", job.steps, "How many things to do")->type_name("N");
  monkey->add_option("--after", job.script, "Plays this script first")->type_name("SCRIPT");
  commandLine.footer("Commands of a script (a TARGET is the end of a node's path, \"visible text\" or x,y):\n" +
                     DescribeCommands());
}

void Do(const Job& job) {
  // Made even where --home is given. Being the first local, it is removed last, after all that may
  // still use it.
  const TemporaryFolder freshHome;
  Session::Prepare(job.home.empty() ? freshHome.Path() : std::filesystem::path(job.home));
  // Claims the home that Prepare has just set, so the order matters.
  if (std::string reason; !engine::UserFolders::Claim(&reason)) throw engine::Error(reason);
  if (!job.size.empty()) Session::Resize(ParseSize(job.size));
  if (job.name == "check-data") return CheckData();

  Session::AddTestData();
  // Without a script this still starts the game, which the monkey needs to find running.
  RunScript(job.script.empty() ? Script() : ReadScript(job.script));
  if (job.name == "monkey") RunMonkey(job.steps);
  Session::End();
}

}  // namespace

int main(int argc, char** argv) {
  Job job;
  CLI::App commandLine("Plays the game without a window, on a fixed step.", "drive");
  DescribeCommandLine(commandLine, job);
  CLI11_PARSE(commandLine, argc, argv);
  // There is exactly one subcommand here, since the parser demands it.
  job.name = commandLine.get_subcommands().front()->get_name();

  engine::Guarded("drive", [&] { Do(job); });
  return engine::FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
