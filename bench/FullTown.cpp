/*
 * Builds the crowded town that the memory measurement runs in, then keeps its number of walkers
 * up. LoadFullTown comes first, since TopUp uses the people manager and its anchor.
 */
#include "bench/FullTown.h"

#include "club/career/GameCoreState.h"
#include "engine/scene/templates/Scenes.h"
#include "tests/drive/Session.h"
#include "tests/drive/career/Career.h"
#include "tests/drive/career/Crowd.h"
#include "town/loading/FieldLoader.h"
#include "ui/menu/MenuManager.h"

namespace drive::Career {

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

void TopUp() {
  // The anchor's children are counted once, before the loop: with 37 there, three visitors are
  // added, and with 40 or more none.
  for (int count = PeopleManager::Instance->peopleAnchor->ChildCount(); count < kWalkers; ++count) {
    AddVisitors(1);
    PeopleManager::Instance->InstancePeople(People::peopleList->back(), false);
  }
}

}  // namespace drive::Career
