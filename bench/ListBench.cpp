#include <benchmark/benchmark.h>

#include "engine/base/Fault.h"
#include "engine/render/Drawing.h"
#include "tests/drive/scenes/LongList.h"

namespace engine {
namespace {

constexpr int kSlots = 1000;

// The window is six lines of two slots high, and a seventh can show in part.
void ScrollList(benchmark::State& state) {
  constexpr size_t kMostInView = 14;
  constexpr float kSharePerFrame = 0.0007f;
  drive::LongList list;
  list.Fill(kSlots);
  CaptureFrame();  // Compiles the shaders and fills the glyph atlas.
  size_t mostDrawn = 0;
  float share = 0;
  for (auto _ : state) {
    list.ScrollTo(share = Repeat(share + kSharePerFrame, 1));
    if (state.range(0)) benchmark::DoNotOptimize(CaptureFrame());
    mostDrawn = std::max(mostDrawn, list.DrawnSlots().size());
  }
  if (mostDrawn > kMostInView) ReportFault("a list draws slots that are out of view");
  state.counters["slots"] = kSlots;
  state.counters["drawn"] = static_cast<double>(mostDrawn);
}
BENCHMARK(ScrollList)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void RefillList(benchmark::State& state) {
  drive::LongList list;
  list.Fill(kSlots);
  for (auto _ : state) list.Fill(kSlots);
}
BENCHMARK(RefillList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
