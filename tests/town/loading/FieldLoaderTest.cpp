/*
 * Checks the two ways in which a graph loads a building's interior: calling FieldLoader's static
 * methods by name, and the PMFieldLoader action that takes the house from TycoonState. Both run in
 * the fixture's town, since loading works on the scene that is already open.
 */
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeInfo.h"
#include "tests/support/TestNodes.h"
#include "tests/town/TownFixture.h"
#include "town/TycoonState.h"
#include "town/loading/FieldLoader.h"

namespace drive::Career {
namespace {

using FieldLoaderTest = TownFixture;

// What a graph passes: it has no callback to give.
TEST_F(FieldLoaderTest, GraphsReachTheLoadsByName) {
  const TypeInfo& loader = *Types::FindByName("FieldLoader");
  // An empty Variant stands where the callback would go. The last two rows reach
  // UnloadCurrentScene with and without a scene name.
  const struct {
    const char* method;
    std::vector<Variant> arguments;
  } cases[] = {
      {"LoadScene", {std::string("gym"), Variant()}},
      {"UnloadCurrentAndLoadScene", {std::string("gym"), true, Variant()}},
      {"UnloadCurrentScene", {std::string("gym")}},
      {"UnloadCurrentScene", {}},
  };
  for (const auto& [method, arguments] : cases) {
    const MethodInfo* found = loader.FindMethod(method, arguments);
    ASSERT_TRUE(found && found->isStatic) << method << " with " << arguments.size();
  }
  // The method is static, so it is invoked without an object.
  loader.FindMethod("UnloadCurrentAndLoadScene", cases[1].arguments)->invoke(nullptr, cases[1].arguments);
  // The name is set as soon as the call returns, while the loading itself goes on for some frames.
  EXPECT_EQ(FieldLoader::currentLoadedScene, "gym");
  EXPECT_TRUE(test::RunUntil([] { return !FieldLoader::isInFieldLoading; }, 2));
}

TEST_F(FieldLoaderTest, AHouseWithoutACatalogueRowLeavesTheActionWithoutAScene) {
  // A row that a later version of the catalogue dropped.
  const Ref<HouseVal> house = MakeRef<HouseVal>("hGym01", HousePos{0, 0}, nullptr);
  // The id is changed after construction, so the house is made from a valid row and loses it
  // afterwards.
  house->houseID = "hVanished01";
  TycoonState::Instance->selectedHouse = house;
  const Handle<StateMachine> machine = test::Spawn(R"(
StateMachine:
  start: enter
  states:
    enter: {do: [PMFieldLoader: {useTycoonState: true, completeEvent: DONE}], on: {DONE: inside}}
    inside: {}
)")
                                           ->GetComponent<StateMachine>();
  // Reaching this state shows that DONE is still sent; without it the graph would wait for ever.
  EXPECT_TRUE(test::RunUntil([&] { return machine->ActiveStateName() == "inside"; }, 2));
  EXPECT_EQ(FieldLoader::currentLoadedScene, "");
}

}  // namespace
}  // namespace drive::Career
