#include <benchmark/benchmark.h>

#include "club/career/GameCoreState.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Scenes.h"
#include "tests/drive/Crowd.h"
#include "tests/drive/Session.h"
#include "town/loading/FieldLoader.h"
#include "ui/menu/MenuManager.h"

namespace drive::Career {
namespace {

constexpr int kWalkers = 40;

// Built up, with its traffic and its HUD. The clock stands, so that the day never ends.
void LoadFullTown() {
  constexpr int kStage = 5;
  GameCoreState& state = *GameCoreState::Instance;
  state.InstallUserData(state.MakeNewCareer(0));
  SetUpClub();
  JumpToStage(kStage);
  FillTown();
  Scenes::Load("main");
  FieldLoader::LoadScene("field", SharedControl::RedrawField);
  Session::RunSeconds(1);
  for (const char* menu : {"MenuPeopleFollow", "MenuTop", "MenuSide", "MenuBottom"})
    MenuManager::Instance->OpenMenu(menu);
  const Ref<HouseVal> home = FindHouse("hLiving");
  PeopleManager::Instance->PeopleAllOutFromHouse(home);
}

// Visitors take the places of those who have gone indoors or away.
void TopUp() {
  for (int count = PeopleManager::Instance->peopleAnchor->ChildCount(); count < kWalkers; ++count) {
    AddVisitors(1);
    PeopleManager::Instance->InstancePeople(People::peopleList->back(), false);
  }
}

// The budgets are 1 ms, and 33 ms when drawn.
void FullTownFrame(benchmark::State& state, bool drawn) {
  LoadFullTown();
  TopUp();
  Session::RunSeconds(1);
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
BENCHMARK_CAPTURE(FullTownFrame, drawn, true)->Unit(benchmark::kMillisecond)->Iterations(60)->UseRealTime();

}  // namespace
}  // namespace drive::Career
