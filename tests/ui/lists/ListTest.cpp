/*
 * Tests three list helpers: UIElementList, which lays out pooled slots, ScrollSnap, which settles
 * a scroll view on a page, and the components that hold a node's place among its siblings.
 * PlainListTest wires a bare list to plain nodes to check its arithmetic, while ListTest works
 * with a scrolling window and real frames. Tests of one suite share a booted game, so they must
 * not leave it altered.
 */
#include <gtest/gtest.h>

#include "engine/base/Fault.h"
#include "engine/widgets/Image.h"
#include "tests/drive/Gestures.h"
#include "tests/drive/scenes/LongList.h"
#include "tests/support/Forked.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"
#include "ui/lists/ScrollSnap.h"
#include "ui/lists/Sibling.h"

namespace VellPackage {
namespace {

using namespace test;

class PlainListTest : public testing::Test {
 protected:
  // The list finds its parts among the nodes of root, which is declared before it and so is
  // already built.
  PlainListTest() {
    list.spawnPool.poolAnchor = root->Find("pool");
    list.contentsRect = root->Find("contents");
    list.noExistMark = root->Find("none");
    list.selectMark = root->Find("mark");
    list.spacing = {10, 20};
  }

  void Fill(int count) {
    // Refilling the same list takes or returns slots to match the count, and the last callback
    // records the index of each slot given back.
    list.UpdateList(Part<Image>(root, "slot"), count, nullptr, [&](int i, Handle<Image>) { removed.push_back(i); });
  }

  const Handle<Node> root = SpawnOnCanvas(R"(
children:
  - {name: contents}
  - {name: pool, active: false}
  - {name: none}
  - {name: mark}
  - {name: slot, active: false, anchor: top-left, size: [100, 50], Image: {}})");
  UIElementList list;
  std::vector<int> removed;
};

// Its tests share the game that the first of them boots, and leave it fit for the next.
const bool kPlainListSharesGame = test::ShareGame("PlainListTest");

TEST_F(PlainListTest, SlotsAreLaidOutInLines) {
  using enum UIElementList::ListAxis;
  // A slot of 100 by 50 with spacing 10 and 20 takes a step of 110 by 70, and half the spacing
  // comes before the first. Five slots in lines of two thus make three lines: 2 * 110 by 3 * 70 is
  // 220 by 210.
  const struct {
    UIElementList::ListAxis axis;
    int inLine;
    std::vector<Vec2> places;
    Vec2 size, pivot;
  } cases[] = {
      {Y, 2, {{5, -10}, {115, -10}, {5, -80}, {115, -80}, {5, -150}}, {220, 210}, {0.5f, 0.5f}},
      {Y, 1, {{0, -10}, {0, -80}, {0, -150}}, {105, 210}, {0.5f, 1}},
      {X, 2, {{5, -10}, {5, -80}, {115, -10}}, {220, 140}, {0.5f, 1}},
      {X, 1, {{5, 0}, {115, 0}, {225, 0}}, {330, 60}, {0, 1}},
  };
  // With this count the cases of two in a line get a pivot of 0.5 along the list's axis, while
  // single lines keep their pivot at the starting edge.
  list.rectToCenterCount = 2;
  for (const auto& each : cases) {
    list.axis = each.axis;
    list.elementNumInLine = each.inLine;
    Fill(static_cast<int>(each.places.size()));
    std::vector<Vec2> places;
    for (Handle<Node> slot : list.transList) places.push_back(slot->AnchoredPosition());
    EXPECT_EQ(places, each.places);
    EXPECT_EQ(list.contentsRect->Size(), each.size);
    EXPECT_EQ(list.contentsRect->Pivot(), each.pivot);
  }
}

TEST_F(PlainListTest, SlotsReturnToThePoolAndTheMarkIsNeverOneOfThem) {
  Fill(5);
  Handle<Image> selected;
  list.UpdateSelectMark<Image>(1, [&](Handle<Image> slot) { selected = slot; });
  EXPECT_EQ(selected->GetNode(), list.transList[1].Get());
  // The second slot of a single column: 10 for half the spacing plus one step of 70.
  EXPECT_EQ(list.selectMark->AnchoredPosition(), Vec2(0, -80));

  Fill(3);
  // Slots are removed from the end backwards. The mark is hidden by the refill even though slot 1
  // remains, so a selection has to be marked again.
  EXPECT_EQ(removed, (std::vector{4, 3}));
  EXPECT_FALSE(list.selectMark->IsActive());
  EXPECT_FALSE(list.noExistMark->IsActive());
  Fill(0);
  EXPECT_TRUE(list.noExistMark->IsActive());
  EXPECT_EQ(list.spawnPool.poolAnchor->ChildCount(), 5);
  Fill(4);
  // Four of the five pooled slots are used again, and no new one is made while the pool has some.
  EXPECT_EQ(list.spawnPool.poolAnchor->ChildCount(), 1);

  const FaultCapture faults;
  // A line of no slots is reported as a fault, and the four slots already shown stay in place.
  list.elementNumInLine = 0;
  Fill(1);
  EXPECT_EQ(faults.Faults(), std::vector<std::string>{"lineGroupSize is wrong : 0"});
  EXPECT_EQ(list.ChildCount(), 4);
}

// Its tests share the game that the first of them boots, and leave it fit for the next.
const bool kListSharesGame = test::ShareGame("ListTest");

TEST(ListTest, OnlyTheSlotsInViewAreDrawn) {
  BootGame();
  drive::LongList kit;
  kit.Fill(100);
  EXPECT_EQ(kit.list.transList[1]->Size(), Vec2(388, 88));
  EXPECT_EQ(kit.DrawnSlots(), (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  kit.ScrollTo(1);
  EXPECT_EQ(kit.DrawnSlots(), (std::vector{88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99}));
  // The view still stands at the far end, so the short list must bring it back to the start. The
  // frames let the layout settle.
  kit.Fill(3);
  RunFrames(2);
  EXPECT_EQ(kit.DrawnSlots(), (std::vector{0, 1, 2}));

  const Handle<Node> window = kit.list.contentsRect->Parent();
  // Fills the list while its window is shrunk to nothing, as in an opening animation. The fourth
  // slot must still end with the window's scale.
  window->SetLocalScale(Vec3(0));
  kit.Fill(4);
  window->SetLocalScale(Vec3(1));
  EXPECT_EQ(kit.DrawnSlots(), (std::vector{0, 1, 2, 3}));
  EXPECT_EQ(kit.list.transList[3]->WorldScale(), window->WorldScale());
}

TEST(ListTest, ASnappingViewSettlesOnTheNearerPage) {
  const auto root = SpawnOnCanvas(R"(
size: 400
ScrollView: {horizontal: true, vertical: false}
ScrollSnap: {scrollRect: ., snapInterval: 400}
children: [{name: content, anchor: left, size: [1600, 400]}])");
  const auto snap = root->GetComponentInChildren<ScrollSnap>();
  std::vector<int> pages;
  snap->OnPageChange.AddListener(nullptr, [&](int page) { pages.push_back(page); });
  // The drag covers 240 of the 400 between pages, more than half, so the view goes on to page 1 at
  // x = -400.
  drive::Drag({800, 360}, {560, 360}, 2);
  RunSeconds(2);
  EXPECT_NEAR(snap->contents->AnchoredPosition().x, -400, 0.1);
  snap->MoveToPage(3);
  RunFrames();
  // The jump from page 1 to 3 reports its target alone, without page 2 on the way.
  EXPECT_EQ(pages, (std::vector{1, 3}));
}

TEST(ListTest, ASiblingKeepsItsPlace) {
  const auto root =
      Spawn("children: [{name: once, Sibling: {index: 1}}, {}, {name: first, SiblingUpdatable: {fromLast: false}}]");
  // Index 1 is applied once; the later move of "first" to the front then pushes this node to 2.
  EXPECT_EQ(root->Find("once")->SiblingIndex(), 2);
  // Unlike Sibling, SiblingUpdatable puts its node back on the next frame.
  root->Find("first")->SetAsLastSibling();
  RunFrames();
  EXPECT_EQ(root->Find("first")->SiblingIndex(), 0);
}

}  // namespace
}  // namespace VellPackage
