/*
 * Times the running of a full town, undrawn over 1200 passes and with a capture in each of 60, and
 * gives the number of houses beside the time.
 */
#include <benchmark/benchmark.h>

#include "bench/FullTown.h"
#include "engine/render/Drawing.h"
#include "engine/scene/templates/Scenes.h"
#include "tests/drive/Session.h"
#include "tests/drive/career/Career.h"
#include "town/field/Field.h"

namespace drive::Career {
namespace {

// The budgets are 1 ms, and 33 ms when drawn.
void FullTownFrame(benchmark::State& state, bool drawn) {
  LoadFullTown();
  TopUp();
  Session::RunSeconds(1);
  // One capture before the loop keeps what only the first drawing costs out of the measured
  // passes.
  if (drawn) CaptureFrame();
  for (auto _ : state) {
    TopUp();
    Session::RunFrames();
    if (drawn) benchmark::DoNotOptimize(CaptureFrame());
  }
  state.counters["houses"] = static_cast<double>(Field::Instance->houseDatas.size());
  Scenes::Load("Empty");
}
BENCHMARK_CAPTURE(FullTownFrame, undrawn, false)->Unit(benchmark::kMillisecond)->Iterations(1200);
// Judged by wall time, so waiting that uses none of this thread's processor time counts too.
BENCHMARK_CAPTURE(FullTownFrame, drawn, true)->Unit(benchmark::kMillisecond)->Iterations(60)->UseRealTime();

}  // namespace
}  // namespace drive::Career
