/*
 * Measures the frames of scenes in which nothing changes, with and without drawing. Each benchmark
 * gives RunAtRest a scene and a frame function; it loads the scene, lets it settle, times the
 * frames and reports a fault if any layout or text shaping happened meanwhile.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Fault.h"
#include "engine/render/Drawing.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/text/layout/ShapedText.h"
#include "engine/widgets/layout/Layout.h"
#include "tests/drive/Session.h"

namespace engine {
namespace {

int CountNodes(const Node& node) {
  int count = 1;
  for (const auto& child : node.ChildNodes()) count += CountNodes(*child);
  return count;
}

// Work that a screen at rest must not cause.
int64_t Rework() { return Layout::RebuildCount() + ShapedText::ShapeCount(); }

// The settling frames take the first layout and shaping, so the count starts after them. It covers
// all timed frames together: a single rebuild in a thousand frames is already a fault, and
// "rework" shows the total, not a mean.
void RunAtRest(benchmark::State& state, const std::string& scene, void (*frame)()) {
  constexpr int kSettlingFrames = 3;
  Scenes::Load(scene);
  for (int i = 0; i < kSettlingFrames; ++i) frame();
  const int64_t before = Rework();
  for (auto _ : state) frame();
  if (Rework() != before) ReportFault(scene + " is laid out or shaped again while nothing changes");
  state.counters["rework"] = static_cast<double>(Rework() - before);
  state.counters["nodes"] = CountNodes(*Scenes::Roots().front());
}

void Step() { drive::Session::RunFrames(); }

void StepAndDraw() {
  Step();
  benchmark::DoNotOptimize(CaptureFrame());
}

// The budget is 0.3 ms.
void IdleFrame(benchmark::State& state) { RunAtRest(state, "Crowded", Step); }
BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond);

void DrawnFrame(benchmark::State& state) { RunAtRest(state, "Crowded", StepAndDraw); }
// The wall clock decides how many iterations run, so time spent waiting for the drawing counts
// too.
BENCHMARK(DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Forty figures, a few houses and effects; the budgets are 1 ms and 33 ms.
void CrowdFrame(benchmark::State& state) { RunAtRest(state, "WorldShow", Step); }
BENCHMARK(CrowdFrame)->Unit(benchmark::kMillisecond);

void DrawnCrowdFrame(benchmark::State& state) { RunAtRest(state, "WorldShow", StepAndDraw); }
BENCHMARK(DrawnCrowdFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
