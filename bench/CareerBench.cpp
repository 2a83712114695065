#include <benchmark/benchmark.h>

#include "club/career/CareerCheck.h"
#include "club/career/GameCoreState.h"
#include "core/save/FileManager.h"
#include "core/save/SaveCipher.h"
#include "engine/base/Random.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"
#include "tests/drive/Manager.h"

namespace drive::Career {
namespace {

constexpr int kSeasons = 10;

// Its saves are of an empty envelope, so that only the rules take time.
void StartUnsavedCareer(int seed) {
  GameCoreState& state = *GameCoreState::Instance;
  Random::Seed(seed);
  state.InstallUserData(state.MakeNewCareer(0));
  FileManager::SetCachedFileData(state.SaveName(), MakeRef<FileData>());
}

// The longest kind of season, with the days between its games. It should take at most a second.
void SeasonByTheRules(benchmark::State& state) {
  constexpr int kStage = 5;
  for (auto _ : state) {
    StartUnsavedCareer(1);
    Manager manager(Manager::Style::RunsTheClub);
    JumpToStage(kStage);
    for (const Ref<Player>& player : MyTeam().allPlayer)
      player->stats->powLevel = player->stats->ctrLevel = PlayerStats::GetBonus();
    manager.PlaySeason();
    state.counters["games"] = manager.games;
  }
}
BENCHMARK(SeasonByTheRules)->Unit(benchmark::kMillisecond);

// For tuning: where a manager stands after ten seasons, as the mean over the seeds.
void TenSeasons(benchmark::State& state, Manager::Style style) {
  std::map<std::string, double> sums;
  int seed = 0;
  for (auto _ : state) {
    StartUnsavedCareer(++seed);
    Manager manager(style);
    for (int season = 0; season < kSeasons; ++season) manager.PlaySeason();
    sums["stage"] += CurrentLeague().stageNum;
    sums["coins"] += UserData::Instance->coin.Value();
    sums["scored"] += 1.0 * manager.runsScored / manager.games;
    sums["allowed"] += 1.0 * manager.runsAllowed / manager.games;
    sums["forfeits"] += MyTeam().totalPlayCount - manager.games;
  }
  for (const auto& [name, sum] : sums) state.counters[name] = sum / seed;
}
BENCHMARK_CAPTURE(TenSeasons, OnlyPlays, Manager::Style::OnlyPlays)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TenSeasons, RunsTheClub, Manager::Style::RunsTheClub)->Iterations(20)->Unit(benchmark::kMillisecond);

const Ref<FileData>& TenSeasonCareer() {
  static const Ref<FileData> envelope = [] {
    StartUnsavedCareer(1);
    Manager manager(Manager::Style::RunsTheClub);
    for (int season = 0; season < kSeasons; ++season) manager.PlaySeason();
    return MakeRef<FileData>(UserData::Instance);
  }();
  return envelope;
}

// It should cost at most twice GuardedSaveBytesAlone.
void GuardedSave(benchmark::State& state) {
  const Ref<FileData> envelope = TenSeasonCareer();
  for (auto _ : state) {
    if (!FileManager::WriteFileDataToInternalPath("bench", envelope, true, false)) state.SkipWithError("not saved");
  }
}
BENCHMARK(GuardedSave)->Unit(benchmark::kMillisecond);

void GuardedSaveBytesAlone(benchmark::State& state) {
  const Bytes stream = ObjectStream::Write(*TenSeasonCareer());
  const DesCipher cipher = SaveCipher::Load().value();
  const Disk::Path file = UserFolders::DataFile("bench.bytes");
  for (auto _ : state) {
    Disk::Current().Write(file, cipher.Encipher(stream));
    benchmark::DoNotOptimize(cipher.Decipher(Disk::Current().Read(file).value()));
  }
  state.counters["bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(GuardedSaveBytesAlone)->Unit(benchmark::kMillisecond);

// What every start does with the stream of a long career before it is played.
void CareerRead(benchmark::State& state) {
  const Bytes stream = ObjectStream::Write(*TenSeasonCareer());
  for (auto _ : state) benchmark::DoNotOptimize(ObjectStream::Read<FileData>(stream));
  state.counters["bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(CareerRead)->Unit(benchmark::kMillisecond);

// It should cost a small share of CareerRead.
void CareerChecked(benchmark::State& state) {
  const Ref<UserData> career = TenSeasonCareer()->fileBody.As<UserData>();
  for (auto _ : state) {
    if (!CareerCheck::WhyUnplayable(*career).empty()) state.SkipWithError("the career is refused");
  }
}
BENCHMARK(CareerChecked)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drive::Career
