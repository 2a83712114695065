/*
 * Checks the general helpers: short texts for numbers, random choices, object pools, filling a
 * node with an instance and copying components. Random results are checked by their limits or
 * frequencies, not by exact values. Where a helper destroys nodes, the test runs frames before it
 * looks at what is left.
 */
#include "core/utility/Utility.h"

#include <gmock/gmock.h>

#include "core/flags/FlagTest.h"
#include "core/utility/TransformExtension.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/physics/Collider.h"
#include "engine/scene/templates/Templates.h"
#include "tests/support/TestGame.h"

namespace VellPackage {
namespace {

// The path is fixed, so a test works with one such template at a time.
Handle<Node> MakeTemplate(const std::string& yaml) {
  DataFiles::AddText("Test/thing.yaml", yaml);
  return Templates::Get("Test/thing");
}

TEST(UtilityTest, NumbersBecomeShortTexts) {
  // The unit is chosen before rounding, so 999999 becomes 1000K and not 1M, and a negative number
  // is not shortened. Times round to whole seconds unless decimals are asked for: 59.2 carries
  // over into 01:00. Ordinals go by the last digit, except that 112 ends in 12 and takes "th".
  const std::pair<std::string, const char*> cases[] = {
      {IntExtension::ToFormatted(999), "999"},
      {IntExtension::ToFormatted(1500), "1.5K"},
      {IntExtension::ToFormatted(999999), "1000K"},
      {IntExtension::ToFormatted(-5000), "-5000"},
      {LongExtension::ToFormatted(1'000'000'000'000'000'000), "1E"},
      {FloatExtension::ToFormatted(12.34f), "12.3"},
      {FloatExtension::ToTimeFormatted(59.2f), "01:00"},
      {FloatExtension::ToTimeFormatted(3725), "1:02:05"},
      {FloatExtension::ToTimeFormatted(-5), "-00:05"},
      {FloatExtension::ToTimeFormatted(5.25f, 2), "00:05.25"},
      {IntExtension::ToOrdinal(0), "0th"},
      {IntExtension::ToOrdinal(2, true), "2ND"},
      {IntExtension::ToOrdinal(21), "21st"},
      {IntExtension::ToOrdinal(23), "23rd"},
      {IntExtension::ToOrdinal(112), "112th"},
      {DoubleExtension::ToOrdinal(1.5), "1.5th"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(UtilityTest, AWeightedChoiceFollowsItsWeights) {
  const std::vector weights{1, 0, 3};
  int counts[3] = {};
  for (int draw = 0; draw < 4000; ++draw) ++counts[Utility::GetRandSelect(weights)];
  // The weights add up to 4, so index 0 should get a quarter of the 4000 draws. The margin of 100
  // is more than three standard deviations, about 27 each.
  EXPECT_NEAR(counts[0], 1000, 100);
  EXPECT_EQ(counts[1], 0);
  // With no weight at all the choice falls back to index 0.
  EXPECT_EQ(Utility::GetRandSelect(std::vector{0, 0}), 0);
}

TEST(UtilityTest, ShufflingEmptiesItsInput) {
  std::vector list{1, 2, 3, 4};
  // The elements are moved out of the argument, so a caller has to go on with the returned list.
  EXPECT_THAT(Utility::ShuffleList(list), testing::UnorderedElementsAre(1, 2, 3, 4));
  EXPECT_TRUE(list.empty());
}

TEST(UtilityTest, ARandomPointTurnsWithItsBoxButNotItsCentre) {
  const Handle<Node> box =
      Instantiate(MakeTemplate("{rotation: [0, 90, 0], scale: 2, BoxCollider: {center: [5, 0, 0], size: [4, 0, 0]}}"));
  for (int draw = 0; draw < 20; ++draw) {
    const Vec3 point = Utility::RandomPos(box->GetComponent<BoxCollider>());
    // The centre is scaled from 5 to 10 but not turned, so x stays at 10. The length of 4 is
    // scaled to 8 and turned from x to z, which leaves z within 4 of zero.
    EXPECT_NEAR(point.x, 10, 0.001f);
    EXPECT_LE(std::abs(point.z), 4);
  }
}

TEST(UtilityTest, APoolReusesOnlyWhatItSpawned) {
  const Handle<Node> thing = MakeTemplate("position: [1, 0, 0]");
  const Handle<Node> stranger = Node::Create("stranger");
  const Handle<Node> first = Utility::Spawn("things", thing, Vec3(5), FromEuler(Vec3(0)));
  // The pool exists but did not spawn this node, so it leaves it alone. For a pool that does not
  // exist, as at the end of the test, the node is switched off instead.
  Utility::Despawn("things", stranger, true);
  EXPECT_TRUE(stranger->IsActive());
  Utility::DespawnToParent("things", first, stranger);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(first->Parent(), stranger);

  EXPECT_EQ(Utility::Spawn("things", thing), first);
  // A reused node goes back to the template's position and does not keep the 5 from its first
  // spawn.
  EXPECT_EQ(first->LocalPosition(), Vec3(1, 0, 0));
  EXPECT_NE(Utility::Spawn("things", thing), first);
  Utility::Despawn("no such pool", stranger, true);
  EXPECT_FALSE(stranger->IsActive());
}

TEST(UtilityTest, FillingKeepsOrReplacesAnInstance) {
  const Handle<Node> thing = MakeTemplate("position: [1, 0, 0]");
  const Handle<Node> box = Node::Create("box");
  const Handle<Node> first = TransformExtension::FillObject(box, thing);
  const Handle<Node> other = Node::Create("other", box);
  // A parent comes before its child in the hierarchy, and a later sibling after an earlier one.
  EXPECT_EQ(TransformExtension::CompareHierchyIndex(box, first), -1);
  EXPECT_EQ(TransformExtension::CompareHierchyIndex(other, first), 1);
  // With true the instance already there is kept and the other child goes; without it, as below, a
  // new instance takes its place. The nodes are checked after a frame has run, when their removal
  // has taken effect.
  EXPECT_EQ(TransformExtension::FillObject(box, thing, true), first);
  test::RunFrames();
  EXPECT_FALSE(other);
  const Handle<Node> second = TransformExtension::FillObject(box, thing);
  test::RunFrames();
  EXPECT_THAT(box->Children(), testing::ElementsAre(second));
  // Filling puts the instance at the box's origin, whatever position the template has.
  EXPECT_EQ(second->LocalPosition(), Vec3(0));
}

TEST(UtilityTest, CopiesAComponentsFields) {
  const Handle<FlagTest> original = Node::Create("a")->AddComponent<FlagTest>();
  original->flag = {{"seen", 2}};
  EXPECT_EQ(Utility::CopyComponent<FlagTest>(original, Node::Create("b"))->flag, original->flag);
}

}  // namespace
}  // namespace VellPackage
