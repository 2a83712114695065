#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Measurements that need a fresh process: the bench starts itself again as `bench --child NAME [ARGUMENT...]`, and the
// child tells what it found on its standard output, one line each.
namespace bench {

struct ChildRun {
  bool passed = false;
  // From the start of the process to its line "shown", which it prints once its first frame is on the screen.
  std::optional<double> shownSeconds;
  // Its lines "figure NAME VALUE".
  std::map<std::string, double> figures;
  // Its lines "frame ...", without the first word.
  std::vector<std::string> frames;
};

// Without a display, the child's window is one that shows nothing.
ChildRun RunChild(const std::vector<std::string>& arguments);

// Answers the child's exit status when the command line names one.
std::optional<int> RunAsChild(int argc, char** argv);

// In a child.
void Tell(const std::string& line);
void TellFigure(const std::string& name, double value);
// Of this process, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();
// The part that no file backs, such as the heap: it leaves out the pages of the libraries' code.
double AnonymousMegabytes();
// What the allocator has handed out and not had back, on any thread.
double HeapMegabytes();

}  // namespace bench
