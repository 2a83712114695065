/*
 * Checks where layout groups put their children, and that a group resizes with its content and
 * then stops rebuilding. Nodes are spawned from YAML, and their boxes are compared within the
 * parent or against a measured line of text.
 */
#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "engine/widgets/layout/Layout.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"

namespace engine {
namespace {

using namespace test;

// Left, top, width and height within the parent.
Vec4 BoxOf(Handle<Node> root, std::string_view path) {
  const Handle<Node> node = root->Find(path);
  // Offsets count upwards from the parent's edges, so the top is the negated upper offset.
  return {node->OffsetMin().x, -node->OffsetMax().y, node->Size()};
}

TEST(LayoutTest, GroupsPlaceTheirItems) {
  const struct {
    const char* group;
    Vec4 a, b;
  } cases[] = {
      {"Row: {padding: 10}", {10, 40, 50, 20}, {72, 35, 218, 30}},
      {"Row: {gap: 0, align: End}", {0, 80, 50, 20}, {50, 70, 250, 30}},
      {"Column: {gap: 4}", {125, 0, 50, 20}, {0, 24, 300, 76}},
      {"Grid: {columns: 2, gap: 20}", {45, 5, 50, 20}, {160, 0, 140, 30}},
  };
  // The inactive middle child takes neither room nor gap. In the padded row, b gets 300 - 20 - 50
  // - 12 = 218 of width. The grid's columns are (300 - 20) / 2 = 140 wide, which centers a at (140
  // - 50) / 2 = 45.
  for (const auto& each : cases) {
    const auto root = SpawnOnCanvas(std::string(each.group) + R"(
size: [300, 100]
children: [{name: a, size: [50, 20]}, {size: 99, active: false}, {name: b, height: 30, grow: 1}])");
    EXPECT_EQ(BoxOf(root, "a"), each.a) << each.group;
    EXPECT_EQ(BoxOf(root, "b"), each.b) << each.group;
  }
}

TEST(LayoutTest, AGroupFollowsItsContentAndThenRests) {
  const auto root = SpawnOnCanvas(R"(
name: box
width: 200
Column: {gap: 10}
children:
  - {name: words, Label: Ball}
  - {name: footer, Row: {collapse: true}, children: [{name: button, size: 40, active: false}]})");
  const Handle<Node> box = root->Find("box(Clone)");
  const float line = root->Find("words")->Size().y;
  // The footer's only button is inactive, so the collapsed row adds neither height nor gap.
  EXPECT_EQ(box->Size(), Vec2(200, line));

  root->Find("button")->SetActive(true);
  RunFrames();
  // The button's 40 and the gap of 10.
  EXPECT_FLOAT_EQ(box->Size().y, line + 50);

  Part<Label>(root, "words")->SetText("A line drive deep into the left field corner");
  RunFrames();
  EXPECT_GT(box->Size().y, 1.5f * line + 50);

  const int64_t rebuilds = Layout::RebuildCount();
  RunFrames(3);
  EXPECT_EQ(Layout::RebuildCount(), rebuilds);
}

}  // namespace
}  // namespace engine
