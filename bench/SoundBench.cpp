/*
 * Times how long five named clips take to render, each as its own benchmark, and gives the clip's
 * length in seconds beside the milliseconds.
 */
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// The game waits this long when a clip is first heard.
void Synthesise(benchmark::State& state, const char* name) {
  const AudioClip* clip = Assets::Find<AudioClip>(name);
  // Handing the result to DoNotOptimize keeps the compiler from dropping a render whose value
  // nobody reads.
  for (auto _ : state) benchmark::DoNotOptimize(clip->Render());
  state.counters["seconds"] = clip->Seconds();
}
BENCHMARK_CAPTURE(Synthesise, title, "Music/title")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, town, "Music/town")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, match, "Music/match")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, crowd, "peopleHail")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, fanfare, "finalWin")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
