/*
 * Runs small state graphs written as YAML and checks how states change, how actions call methods
 * and how whole flows are stacked in layers. CallLog sits on the same node as the StateMachine,
 * and graphs call it to leave notes, send events or destroy the node. Machine spawns a single
 * graph, while AddFlow registers a named file that PushFsmEntity later loads. In both, the graph
 * starts in state a.
 */
#include <gmock/gmock.h>

#include "core/fsm/FsmEntity.h"
#include "core/resources/AssetBundleManager.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/assets/data/DataReader.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"

namespace VellPackage {

// Writes down what graphs call.
class CallLog : public Component {
 public:
  // Static, so it can still be read after the node that wrote to it is gone.
  static inline std::string notes;

  static void Describe(TypeBuilder<CallLog>& type) {
    using T = CallLog;
    type.Base<Component>();
    // Count is overloaded, so each cast picks one signature; a bare &T::Count would be ambiguous.
    type.Methods<&T::Note, &T::Decide, &T::Vanish, static_cast<int (T::*)()>(&T::Count),
                 static_cast<int (T::*)(int)>(&T::Count)>();
  }
  static void Note(const std::string& note) { notes += note + " "; }
  void Decide(const std::string& event) { GetComponent<StateMachine>()->SendEvent(event); }
  void Vanish() { GetNode()->DestroyNow(); }
  int Count() { return Count(1); }
  int Count(int step) { return count += step; }

  int count = 0;
};

namespace {

using testing::HasSubstr;

class FlowTest : public testing::Test {
 protected:
  FlowTest() { Register<CallLog>(); }

  static Handle<StateMachine> Machine(const std::string& graph) {
    return test::Spawn("{CallLog: {}, StateMachine: {start: a, " + graph + "}}")->GetComponent<StateMachine>();
  }
  static void AddFlow(const std::string& name, int layer, const std::string& states) {
    DataFiles::AddText("Fsm/" + name + ".yaml", "{FsmEntity: {layerNum: " + std::to_string(layer) +
                                                    "}, StateMachine: {start: a, states: {" + states + "}}}");
  }
  static std::string Top() { return FsmEntity::currentFsm->Name() + "." + FsmEntity::ActiveStateName(); }
};

TEST_F(FlowTest, AnEventFromAnActionSkipsTheRestAndWinsOverFinishing) {
  // UNKNOWN has no transition, so the list goes on to "first". WIN leaves the state at once:
  // "skipped" is not noted, the exit action runs on the way out, and "then: lost" is not taken.
  const auto machine = Machine(R"(states: {
    a: {do: [{call: CallLog.Note(exit), actInExitState: true}, {call: CallLog.Decide(UNKNOWN)},
             {call: CallLog.Note(first)}, {call: CallLog.Decide(WIN)}, {call: CallLog.Note(skipped)}],
        on: {WIN: won}, then: lost},
    won: {do: {wait: 0.5}, then: done}, lost: ~, done: ~})");
  // The machine enters its first state only once time runs, so there is no active state yet.
  EXPECT_EQ(machine->ActiveStateName(), "");
  test::RunSeconds(0.4f);
  EXPECT_EQ(CallLog::notes, "first exit ");
  EXPECT_EQ(machine->ActiveStateName(), "won");
  // 0.4 and 0.2 seconds together pass the wait of 0.5.
  test::RunSeconds(0.2f);
  EXPECT_EQ(machine->ActiveStateName(), "done");
}

TEST_F(FlowTest, GoingBackRetracesTheStatesInWhichTheMachineRested) {
  const auto machine = Machine(R"(any: {BACK: previous}, extend: {a: {GO: pass}}, groups: {deep: {GO: c}},
    states: {a: ~, pass: {then: b}, b: {also: deep, on: {PING: {call: CallLog.Note(pong)}}}, c: ~})");
  // The first GO runs through pass to b without resting, so the second BACK goes from b straight
  // to a. The third finds nothing earlier and stays. PING is heard in b without leaving it and
  // ignored in c, hence a single pong.
  const std::pair<const char*, const char*> steps[] = {{"GO", "b"},   {"PING", "b"}, {"GO", "c"},  {"PING", "c"},
                                                       {"BACK", "b"}, {"BACK", "a"}, {"BACK", "a"}};
  for (const auto& [event, state] : steps) {
    machine->SendEvent(event);
    EXPECT_EQ(machine->ActiveStateName(), state) << event;
  }
  EXPECT_EQ(CallLog::notes, "pong ");
}

TEST_F(FlowTest, AMachineMayDestroyItselfFromInsideAnAction) {
  // Destroying the node has to end the action list as well: neither the late note nor "then: a"
  // may run on the dead machine.
  const auto machine = Machine("states: {a: {do: [{call: CallLog.Vanish}, {call: CallLog.Note(late)}], then: a}}");
  test::RunFrames(3);
  EXPECT_FALSE(machine);
  EXPECT_EQ(CallLog::notes, "");
}

TEST_F(FlowTest, CallsChooseTheirOverloadAndStoreTheirResult) {
  const auto machine = Machine(R"(variables: {step: 10, total: 0}, states: {
    a: {do: [{call: CallLog.Count}, {call: CallLog.Count(~step), storeResult: ~total}], on: {GO: b}},
    b: {do: {call: CallLog.Count, everyFrame: true}, then: a}})");
  test::RunFrames(3);
  // The call without arguments adds 1 and the one with ~step adds 10. The result is stored once,
  // so three frames do not repeat the calls.
  EXPECT_EQ(machine->GetVariable("total"), Variant(11));
  machine->SendEvent("GO");
  test::RunFrames(4);
  // Starts from 11, adds 1 on entering b and 1 in each of four frames. An everyFrame action does
  // not finish, so "then: a" is not taken; going back to a would add another 11.
  EXPECT_EQ(machine->GetComponent<CallLog>()->count, 16);
}

TEST_F(FlowTest, AStateWaitsForItsOwnInitialiserButNotForBundles) {
  test::BootGame();
  test::Spawn("children: [{name: room, SampleInitSceneSub: {}}]");
  const auto machine = Machine(R"(states: {
    a: {do: {PMAssetBundle: {assetBundleName: [sampleatlas], isAsyncMode: true, preloadAllAsset: true}}, then: b},
    b: {do: {initScene: room}, then: c},
    c: {do: [{PMAssetBundle: {actionType: Unload, assetBundleName: [sampleatlas]}}, {initScene: hall}], then: a}})");
  // By now the asynchronous bundle load has let the machine pass on to b, where it waits for the
  // initialiser of room.
  test::RunSeconds(0.9f);
  EXPECT_EQ(machine->ActiveStateName(), "b");
  EXPECT_TRUE(AssetBundleManager::GetAssetBundleFromCache("sampleatlas"));
  test::RunSeconds(2);
  // No node named hall was spawned, so c keeps waiting, while its unload has already taken effect.
  EXPECT_EQ(machine->ActiveStateName(), "c");
  EXPECT_FALSE(AssetBundleManager::GetAssetBundleFromCache("sampleatlas"));
}

TEST_F(FlowTest, TheDataCheckFindsWhatIsWrongWithAGraph) {
  const std::pair<const char*, const char*> cases[] = {
      {"a: {on: {GO: nowhere}}", "there is no state 'nowhere'"},
      {"a: {final: true}, b: {then: a}", "no way in"},
      {"a: {do: {wait: 1}}", "no way out"},
      {"a: {do: {wait: ~time}}", "there is no variable"},
      {"a: {do: {call: CallLog.Missing}}", "describes no method Missing"},
      {"a: {do: {call: CallLog.Note}}", "Method has 1 parameters"},
      {"a: {do: {call: CallLog.Note(~flag)}}", "Parameter 1 ("},
      {"a: {do: {call: CallLog.Count(1), storeResult: ~flag}}", "Store Result is of the wrong type"},
      {"a: {do: {PMCallStaticMethod: {className: CallLog, methodName: Note}}}", "Class is invalid: CallLog"},
      {"a: {do: {PMCallStaticMethod: {className: VellPackage.CallLog, methodName: Vanish}}}", "Invalid Method Name"},
      {"a: {do: {show: MenuNobodyMade}}", "MenuNobodyMade"},
  };
  // Checks have to be on before the graphs are read, so that RunChecks has them to look at.
  DataReader::EnableChecks();
  for (const auto& [states, finding] : cases) {
    // A new capture for each case keeps the findings of earlier graphs out. Some graphs have more
    // than one finding, so the text is searched rather than compared whole.
    const FaultCapture capture;
    // The flag is a bool, which makes it the wrong type both for the text that Note takes and for
    // the number that Count returns.
    Machine(std::string("variables: {flag: false}, states: {") + states + "}");
    DataReader::RunChecks();
    EXPECT_THAT(capture.Text(), HasSubstr(finding)) << states;
  }
}

TEST_F(FlowTest, PushingReplacesTheSameLayerAndPoppingResumesTheOneBelow) {
  AddFlow("base", 0, "a: {on: {GO: b}}, b: {do: {push: five}, on: {NEXT: c}}, c: {on: {BACK: d}}, d: ~");
  AddFlow("five", 5, "a: {on: {SWAP: {push: three}}}");
  AddFlow("three", 3, "a: {on: {DONE: b}}, b: {do: [{pop: NEXT}, {call: CallLog.Note(late)}]}");
  FsmEntity::PushFsmEntity("base");
  for (const char* event : {"GO", "SWAP"}) FsmEntity::SendEvent(event);
  test::RunFrames(2);
  // Layer 3 is pushed while layer 5 is on top: five is dropped and base, on layer 0, stays below.
  EXPECT_EQ(Top(), "three.a");
  FsmEntity::SendEvent("DONE");
  // The pop hands NEXT to the resumed flow, which takes base from b to c. Had five still been
  // there, it would be on top now.
  EXPECT_EQ(Top(), "base.c");
  EXPECT_EQ(CallLog::notes, "");

  // State c answers BACK by going to d. State d has no such transition, so the second pop goes
  // back to c.
  for (const char* resumed : {"base.d", "base.c"}) {  // By "BACK", then to the previous state.
    FsmEntity::PushFsmEntity("five");
    FsmEntity::PopFsmEntity("");
    EXPECT_EQ(Top(), resumed);
  }
  FsmEntity::PopFsmEntity("");
  EXPECT_FALSE(FsmEntity::currentFsm);
}

}  // namespace
}  // namespace VellPackage
