#include <benchmark/benchmark.h>

#include "bench/Child.h"
#include "engine/base/Fault.h"
#include "tests/drive/Session.h"

// Benchmarks share one process, and each loads the scene that it needs; those of a fresh process start it as a child.
int main(int argc, char** argv) {
  if (const std::optional<int> status = bench::RunAsChild(argc, argv)) return *status;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  const drive::TemporaryFolder home;
  drive::Session::Prepare(home.Path());
  drive::Session::AddTestData();
  drive::Session::GetOptions().scene = "Empty";
  drive::Session::Start();
  benchmark::RunSpecifiedBenchmarks();
  drive::Session::End();
  return engine::FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
