#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "club/career/GameCoreState.h"
#include "club/career/saves/CareerCheck.h"
#include "club/tables/Stage.h"
#include "core/save/FileManager.h"
#include "core/save/SaveCipher.h"
#include "engine/base/numbers/Random.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"
#include "tests/drive/career/Manager.h"
#include "town/field/House.h"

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

// What it costs to build one of each house that a new career may build: the coins to weigh the wallet against.
int64_t PriceOfFirstHouses() {
  int64_t price = 0;
  for (const House* house : House::list) {
    const bool isFirst = house->grade == 0 && house->buildCost._type == CostType::Point;
    if (isFirst && !SharedControl::IsLocked(house->unlockCond)) price += house->buildCost._cost;
  }
  return price;
}

// For tuning the first hour: over twenty seeds, the share of the first and second seasons' games won, the share of
// careers promoted within two seasons, and the coins on the fifth day and after each of those seasons, beside the
// price of the first league's houses. Over both seasons, the game days waited between two games and the share of
// games before which the tiredness question came; and the lowest mean condition of a line-up at the start of a
// first-season game.
void FirstSeasons(benchmark::State& state, Manager::Style style) {
  constexpr int kDayOfCount = 5;
  std::map<std::string, double> sums;
  int seed = 0;
  for (auto _ : state) {
    StartUnsavedCareer(++seed);
    state.counters["firstHouses"] = static_cast<double>(PriceOfFirstHouses());
    Manager manager(style);
    int days = 0;
    manager.afterDay = [&] {
      if (++days == kDayOfCount) sums["coinsDay5"] += UserData::Instance->coin.Value();
    };
    for (const char* season : {"1", "2"}) {
      const int played = MyTeam().totalPlayCount, won = MyTeam().totalWinCount;
      manager.PlaySeason();
      sums[std::string("won") + season] += 1.0 * (MyTeam().totalWinCount - won) / (MyTeam().totalPlayCount - played);
      sums[std::string("coins") + season] += UserData::Instance->coin.Value();
      if (season == std::string("1")) sums["lowestCondition"] += manager.lowestCondition;
    }
    sums["promoted"] += CurrentLeague().stageNum > 0;
    sums["restDays"] += 1.0 * manager.restDays / manager.games;
    sums["warned"] += 1.0 * manager.warned / manager.games;
  }
  for (const auto& [name, sum] : sums) state.counters[name] = sum / seed;
}
BENCHMARK_CAPTURE(FirstSeasons, OnlyPlays, Manager::Style::OnlyPlays)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSeasons, FollowsTheTip, Manager::Style::FollowsTheTip)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSeasons, RunsTheClub, Manager::Style::RunsTheClub)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// For tuning the ladder: the share of games that a club which runs itself wins at each league it plays in over the
// given seasons, over forty seeds. Only the stronger careers reach the later leagues, so beside it `step` compares
// like with like, as a promoted club feels it: the share won in the first season at the next league less the share
// won in the season that was promoted from this one. A later league should be no easier than the one before it.
// `stalled` counts the careers that spent more than four seasons in one league below the top, and `forfeitSeasons`
// the seasons in which the club forfeited a game for want of players.
void WinsByLeague(benchmark::State& state, int seasons) {
  constexpr int kMostSeasonsInALeague = 4;
  const int topStage = static_cast<int>(Stage::list.size()) - 1;
  std::map<int, std::pair<double, double>> byStage;  // Won and played.
  std::map<int, std::pair<double, int>> steps;       // Summed difference and careers.
  int seed = 0, stalled = 0, forfeitSeasons = 0;
  for (auto _ : state) {
    StartUnsavedCareer(++seed);
    Manager manager(Manager::Style::RunsTheClub);
    int lastStage = 0;
    double lastShare = 0;
    std::map<int, int> seasonsAt;
    for (int season = 0; season < seasons; ++season) {
      const int stage = CurrentLeague().stageNum, played = MyTeam().totalPlayCount, won = MyTeam().totalWinCount;
      const int broadcast = manager.games;
      manager.PlaySeason();
      const int seasonWon = MyTeam().totalWinCount - won, seasonPlayed = MyTeam().totalPlayCount - played;
      forfeitSeasons += seasonPlayed > manager.games - broadcast;
      ++seasonsAt[stage];
      byStage[stage].first += seasonWon;
      byStage[stage].second += seasonPlayed;
      const double share = 1.0 * seasonWon / std::max(seasonPlayed, 1);
      if (stage == lastStage + 1) {
        steps[lastStage].first += share - lastShare;
        ++steps[lastStage].second;
      }
      lastStage = stage;
      lastShare = share;
    }
    stalled += std::ranges::any_of(
        seasonsAt, [&](const auto& entry) { return entry.first < topStage && entry.second > kMostSeasonsInALeague; });
  }
  state.counters["stalled"] = stalled;
  state.counters["forfeitSeasons"] = forfeitSeasons;
  for (const auto& [stage, games] : byStage) {
    state.counters["won" + std::to_string(stage)] = games.first / games.second;
    state.counters["games" + std::to_string(stage)] = games.second / seed;
  }
  for (const auto& [stage, step] : steps) state.counters["step" + std::to_string(stage)] = step.first / step.second;
}
BENCHMARK_CAPTURE(WinsByLeague, SixteenSeasons, 16)->Iterations(40)->Unit(benchmark::kMillisecond);

// The ladder as a keen user climbs it, over forty careers of sixteen seasons. For each of the first eight leagues N,
// counted from 1:
// `wonN` is the share of its games won over all seasons there, `wonFirstN` the share won in a club's first season
// there, `blowoutsN` the share of its broadcast games lost by ten runs or more, `stepN` the first season's share less
// the share won in the season that promoted the club into it, and `careersN` how many careers reached it. `stalled`
// counts the careers that spent more than four seasons in one league below the top, and `inDebt` those whose coins
// or fans stood below 0 at a season's end.
void Ladder(benchmark::State& state, Manager::Style style) {
  constexpr int kSeasonsEach = 16, kMostSeasonsInALeague = 4, kBlowout = 10, kLeaguesShown = 8;
  const int leagues = static_cast<int>(Stage::list.size());
  struct Tally {
    double won = 0, played = 0, firstWon = 0, firstPlayed = 0, blowouts = 0, broadcast = 0, steps = 0;
    int careers = 0, promotions = 0;
  };
  std::map<int, Tally> byLeague;  // A league past the table's last row is played with that row.
  int seed = 0, stalled = 0, inDebt = 0;
  for (auto _ : state) {
    StartUnsavedCareer(++seed);
    Manager manager(style);
    int blowouts = 0;
    manager.afterLastOut = [&] {
      const PlayState& play = *PlayState::Instance;
      blowouts += play.CheckRelativeScore() <= -kBlowout;
    };
    std::map<int, int> seasonsAt;
    int lastStage = -1;
    double lastShare = 0;
    bool wasInDebt = false;
    for (int season = 0; season < kSeasonsEach; ++season) {
      const int stage = CurrentLeague().stageNum, played = MyTeam().totalPlayCount, won = MyTeam().totalWinCount;
      const int broadcast = manager.games;
      blowouts = 0;
      manager.PlaySeason();
      const int seasonWon = MyTeam().totalWinCount - won, seasonPlayed = MyTeam().totalPlayCount - played;
      const double share = 1.0 * seasonWon / std::max(seasonPlayed, 1);
      Tally& tally = byLeague[stage];
      tally.won += seasonWon;
      tally.played += seasonPlayed;
      tally.blowouts += blowouts;
      tally.broadcast += manager.games - broadcast;
      if (++seasonsAt[stage] == 1) {
        tally.firstWon += seasonWon;
        tally.firstPlayed += seasonPlayed;
        ++tally.careers;
        if (stage > 0 && stage == lastStage + 1) {
          tally.steps += share - lastShare;
          ++tally.promotions;
        }
      }
      lastStage = stage;
      lastShare = share;
      wasInDebt |= UserData::Instance->coin.Value() < 0 || UserData::Instance->Fan() < 0;
    }
    stalled += std::ranges::any_of(seasonsAt, [&](const auto& entry) {
      return entry.first < leagues - 1 && entry.second > kMostSeasonsInALeague;
    });
    inDebt += wasInDebt;
  }
  const auto share = [](double part, double whole) { return whole > 0 ? part / whole : 0; };
  for (int stage = 0; stage < std::min(leagues, kLeaguesShown); ++stage) {
    const Tally& tally = byLeague[stage];
    const std::string n = std::to_string(stage + 1);
    state.counters["won" + n] = share(tally.won, tally.played);
    state.counters["wonFirst" + n] = share(tally.firstWon, tally.firstPlayed);
    state.counters["blowouts" + n] = share(tally.blowouts, tally.broadcast);
    state.counters["step" + n] = share(tally.steps, tally.promotions);
    state.counters["careers" + n] = tally.careers;
  }
  state.counters["stalled"] = stalled;
  state.counters["inDebt"] = inDebt;
}
BENCHMARK_CAPTURE(Ladder, Climbs, Manager::Style::Climbs)->Iterations(40)->Unit(benchmark::kMillisecond);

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
    if (Judge(*career, "").verdict != SaveVerdict::Accepted) state.SkipWithError("the career is refused");
  }
}
BENCHMARK(CareerChecked)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drive::Career
