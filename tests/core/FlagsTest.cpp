/*
 * Checks that flags are kept as a list of named entries in a store, where setting zero or the
 * empty text removes an entry, and that a sample component sets flags as time passes.
 */
#include <gmock/gmock.h>

#include "core/flags/FlagTest.h"
#include "tests/support/TestGame.h"

namespace VellPackage {
namespace {

using testing::ElementsAre;

template <class Value>
struct TestStore : Object, BasicFlagStore<Value> {
  std::vector<BasicFlagEntity<Value>>& FlagArray() override { return entries; }
  std::vector<BasicFlagEntity<Value>> entries;
};

TEST(FlagsTest, KeepTheirOrderAndVanishAtZero) {
  TestStore<int> store;
  Flag flags(&store);
  flags.SetFlag("a", 1);
  flags.SetFlag("A", -2);
  flags.SetFlag("b", 3);
  // Rewrites the entry in its place, so "a" stays ahead of "A", which is a flag of its own.
  flags.SetFlag("a", 4);
  flags.SetFlag("b", 0);
  EXPECT_THAT(store.entries, ElementsAre(FlagEntity{"a", 4}, FlagEntity{"A", -2}));
  EXPECT_EQ(flags.GetFlag("b"), 0);

  // Without a store, setting is ignored and reading gives 0.
  Flag unbound;
  unbound.SetFlag("a", 1);
  EXPECT_EQ(unbound.GetFlag("a"), 0);
}

TEST(FlagsTest, TheEmptyTextRemovesAStringFlag) {
  TestStore<std::string> store;
  FlagString flags(&store);
  flags.SetFlag("name", "Mina");
  EXPECT_EQ(flags.GetFlag("name"), "Mina");
  flags.SetFlag("name", "");
  EXPECT_TRUE(store.entries.empty());
}

TEST(FlagsTest, TheSampleCountsEveryTwoSeconds) {
  const Handle<FlagTest> sample = Node::Create("sample")->AddComponent<FlagTest>();
  // Counts fall at 2 and 4 seconds; the next would come at 6.
  test::RunSeconds(5.5f);
  EXPECT_THAT(sample->flag, ElementsAre(FlagEntity{"a1", 1}, FlagEntity{"a2", 2}));
}

}  // namespace
}  // namespace VellPackage
