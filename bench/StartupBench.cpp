#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/Installation.h"
#include "bench/Child.h"

namespace bench {
namespace {

ChildRun Passed(benchmark::State& state, const std::vector<std::string>& arguments) {
  ChildRun run = RunChild(arguments);
  if (!run.passed) state.SkipWithError(("the child " + arguments.front() + " failed").c_str());
  return run;
}

// The time is how much later the title's first frame comes than that of an empty window with a drawing context, each
// from the start of its process. The budget is 0.3 s.
void FirstFrame(benchmark::State& state) {
  double empty = 0, title = 0;
  for (auto _ : state) {
    const ChildRun bare = Passed(state, {"empty-window"});
    const ChildRun game = Passed(state, {"title"});
    if (!bare.shownSeconds || !game.shownSeconds) return state.SkipWithError("no frame was shown");
    empty += *bare.shownSeconds;
    title += *game.shownSeconds;
    state.SetIterationTime(*game.shownSeconds - *bare.shownSeconds);
    state.counters["titleMoreMB"] = game.figures.at("resident") - bare.figures.at("resident");
  }
  state.counters["emptyWindowS"] = empty / static_cast<double>(state.iterations());
  state.counters["titleS"] = title / static_cast<double>(state.iterations());
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Resident memory after three seconds of drawn frames, beside that of an empty window. The budget is 80 MB more.
void FullTownMemory(benchmark::State& state) {
  for (auto _ : state) {
    const ChildRun bare = Passed(state, {"empty-window"});
    const ChildRun town = Passed(state, {"full-town"});
    if (!state.error_occurred()) {
      state.counters["emptyWindowMB"] = bare.figures.at("resident");
      state.counters["fullTownMB"] = town.figures.at("resident");
      state.counters["moreMB"] = town.figures.at("resident") - bare.figures.at("resident");
      state.counters["morePeakMB"] = town.figures.at("peak") - bare.figures.at("peak");
    }
  }
}
BENCHMARK(FullTownMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The growth from the second season to the twentieth should stay within 10 %.
void SeasonsMemory(benchmark::State& state) {
  for (auto _ : state) {
    const ChildRun run = Passed(state, {"seasons"});
    if (state.error_occurred()) return;
    for (const auto& [name, value] : run.figures) state.counters[name + "MB"] = value;
    state.counters["growthPercent"] = 100 * (run.figures.at("resident20") / run.figures.at("resident2") - 1);
  }
}
BENCHMARK(SeasonsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The longest frame of the game's own work, undrawn, in the half second after each screen opens, over every script of
// tests/play. Frames that load a scene behind the cover are left out, and so is the drawing of portraits and icons
// (worstWithPicturesMs counts it in). The budget is 50 ms.
void ScreenOpening(benchmark::State& state) {
  constexpr double kBudgetMs = 50;
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(app::ProjectRoot() / "tests/play")) {
    if (entry.path().extension() == ".play") scripts.push_back(entry.path());
  }
  std::ranges::sort(scripts);
  std::map<std::string, std::pair<double, std::string>> worst;  // by screen: work in ms, and where
  double worstCovered = 0, worstWithPictures = 0;
  for (auto _ : state) {
    for (const std::filesystem::path& script : scripts) {
      const ChildRun run = RunChild({"screens", script.string()});
      if (!run.passed) std::cerr << "bench: " << script.filename().string() << " failed\n";
      for (const std::string& frame : run.frames) {
        std::istringstream words(frame);
        std::string name, flag;
        double work = 0, wall = 0, pictures = 0;
        words >> name >> work >> wall >> flag >> pictures;
        if (name != "-" && flag != "covered") worstWithPictures = std::max(worstWithPictures, work + pictures);
        if (flag == "covered") {
          worstCovered = std::max(worstCovered, work);
          continue;
        }
        auto& [longest, where] = worst[name];
        if (work > longest) longest = work, where = script.filename().string();
      }
    }
  }
  std::vector<std::pair<double, std::string>> ranked;
  for (const auto& [name, found] : worst) {
    if (name != "-") ranked.emplace_back(found.first, name + " (" + found.second + ")");
  }
  std::ranges::sort(ranked, std::greater());
  int over = 0;
  for (const auto& [work, name] : ranked) over += work > kBudgetMs;
  std::cerr << "Slowest openings, ms of work in one frame:\n";
  for (size_t i = 0; i < ranked.size() && (i < 12 || ranked[i].first > kBudgetMs); ++i)
    std::cerr << "  " << ranked[i].first << "  " << ranked[i].second << '\n';
  state.counters["screens"] = static_cast<double>(ranked.size());
  state.counters["worstMs"] = ranked.empty() ? 0 : ranked.front().first;
  state.counters["over50"] = over;
  state.counters["worstCoveredLoadMs"] = worstCovered;
  state.counters["worstWithPicturesMs"] = worstWithPictures;
  state.counters["worstOtherMs"] = worst["-"].first;
}
BENCHMARK(ScreenOpening)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
