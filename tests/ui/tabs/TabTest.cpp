/*
 * Checks that tabs light what an index selects and clear everything when the index is out of
 * range. One test drives five kinds of tab through their group and reads the outcome off the
 * nodes; the other selects on a tab value that holds menu names. Selections follow each other
 * without a reset, so a step must also undo the one before.
 */
#include <gtest/gtest.h>

#include "engine/paint/Sprite.h"
#include "engine/widgets/Image.h"
#include "tests/support/Forked.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage {
namespace {

using namespace test;

// Its tests share the game that the first of them boots, and leave it fit for the next.
const bool kTabSharesGame = test::ShareGame("TabTest");

TEST(TabTest, AGroupSwitchesEveryKindAndAnIndexOutOfRangeClearsThem) {
  const auto root = Spawn(R"(
TabGroup: {tabList: [".:TabSelect", ".:TabImage", ".:TabImageColor", ".:TabScale", ".:TabPosition"]}
TabSelect: {objList: [a, b, ~]}
TabImage: {atlas: points, activeSprName: up, deactiveSprName: down, targetList: [a, b]}
TabImageColor: {activeColor: white, deactiveColor: black, targetList: [a, b]}
TabScale: {activeScale: 2, targetList: [a, b]}
TabPosition: {target: marker, targetList: [a, b], offset: [0, 5]}
children: [{name: a, Image: {}}, {name: b, position: [30, 0], Image: {}}, {name: marker}])");
  const auto expectLit = [&](const char* name, bool lit) {
    EXPECT_EQ(root->Find(name)->IsActive(), lit) << name;
    EXPECT_EQ(Part<Image>(root, name)->GetSprite(), SpriteAtlas::Find("points")->GetSprite(lit ? "up" : "down"))
        << name;
    EXPECT_EQ(Part<Image>(root, name)->color, lit ? Color::White() : Color::Black()) << name;
    EXPECT_EQ(root->Find(name)->LocalScale(), Vec3(lit ? 2 : 1)) << name;
  };
  const auto group = root->GetComponent<TabGroup>();
  int outOfRange = 0;
  group->tabList[0]->outRangeCallback.AddListener(nullptr, [&] { ++outOfRange; });

  // Index 3 lies past even the longest list, the three entries of TabSelect with its empty last
  // one, so each kind has to clear.
  group->Select(3);
  expectLit("a", false);
  expectLit("b", false);
  EXPECT_FALSE(root->Find("marker")->IsActive());
  // The number is kept as it was given, not clamped to the list.
  EXPECT_EQ(group->tabList[0]->currentTabNum, 3);

  group->Select(1);
  expectLit("a", false);
  expectLit("b", true);
  EXPECT_TRUE(root->Find("marker")->IsActive());
  // The marker goes to b at (30, 0) plus the offset (0, 5).
  EXPECT_EQ(root->Find("marker")->LocalPosition(), Vec3(30, 5, 0));
  // Still 1, as only the call with 3 was out of range.
  EXPECT_EQ(outOfRange, 1);
}

TEST(TabTest, AMenuTabKeepsOneOfItsMenusOpen) {
  BootGame();
  const auto root = Spawn(R"(
Canvas: {}
MenuManager: {}
children:
  - name: mainMenuPanel
    MenuPanel: {}
    children: [{name: A, MenuImmediatlyCommon: {}}, {name: B, MenuImmediatlyCommon: {}}])");
  RunFrames(5);
  TabMenuValue tab;
  tab.menuList = {"A", "B"};
  // B opens first, A then has to replace it, and -1 leaves both closed.
  for (int selected : {1, 0, -1}) {
    tab.Select(selected);
    EXPECT_EQ(Part<Menu>(root, "A")->IsOpen(), selected == 0);
    EXPECT_EQ(Part<Menu>(root, "B")->IsOpen(), selected == 1);
  }
}

}  // namespace
}  // namespace VellPackage
