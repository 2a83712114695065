/*
 * Checks how taps, drags, the wheel and the Enter key reach widgets, through the same input feed
 * and canvas hit tests. Each test spawns a small tree around the middle of the screen, plays a
 * gesture there and compares what the listeners noted. Nodes left alive would lie under later
 * gestures, so the test that loops over cases destroys its tree after each one.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextEntry.h"
#include "tests/drive/Gestures.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"

namespace engine {
namespace {

using namespace test;

constexpr Vec2 kMiddle{640, 360};

class Recorder : public Component, public IPointerHandler, public IDragHandler, public IDropHandler {
 public:
  // Shared by all recorders, so it shows the order of events across nodes. It is not cleared by
  // itself.
  static inline std::string log;

  void OnPointerClick(const PointerEvent&) override { log += "click "; }
  void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
  void OnDrop(const PointerEvent& event) override { log += event.dragged->Name() + ">" + Name() + " "; }
  void OnEndDrag(const PointerEvent&) override { log += "end "; }
};

void PressEnter() {
  Input::FeedEnter();
  drive::DeliverInput();
}

// Enter presses a default button only where a tap would reach it.
TEST(PointerTest, OnlyAButtonWithinReachIsClicked) {
  // Enter aims at the middle of what shows of a button.
  const struct {
    const char* yaml;
    int clicks;
    // Clicks that Enter adds once the button is the default one.
    int pressed;
  } cases[] = {
      {"children: [{name: b, size: 99, Button: {}}]", 1, 1},
      {"children: [{name: b, size: 99, Button: {}, children: [{size: 20, Panel: red}]}]", 1, 1},
      {"children: [{name: b, size: 99, Button: {}}, {size: 20, Panel: red}]", 0, 0},
      {"children: [{name: b, size: 99, Button: {}, Canvas: 1}, {size: 20, Panel: red}]", 1, 1},
      {"children: [{name: b, size: 99, Button: {interactable: false}}]", 0, 0},
      {"{CanvasGroup: {blocksRaycasts: false}, children: [{name: b, size: 99, Button: {}}]}", 0, 0},
      {"{Canvas: {enabled: false}, children: [{name: b, size: 99, Button: {}}]}", 0, 0},
      {"{Clip: {}, size: 10, position: [30, 0], children: [{name: b, size: 99, Button: {}}]}", 0, 1},
  };
  // A panel inside the button passes the tap on to it, while a later sibling covers it unless the
  // button has a canvas raised above. In the last case the clip shows only a strip 30 to the
  // right, so a tap in the middle misses, but Enter aims at that strip and presses.
  for (const auto& each : cases) {
    const auto root = SpawnOnCanvas(each.yaml);
    int clicks = 0;
    Part<Button>(root, "b")->onClick.AddListener(nullptr, [&] { ++clicks; });
    drive::Tap(kMiddle);
    EXPECT_EQ(clicks, each.clicks) << each.yaml;
    PressEnter();
    EXPECT_EQ(clicks, each.clicks) << "not a default button: " << each.yaml;
    Part<Button>(root, "b")->isDefault = true;
    PressEnter();
    EXPECT_EQ(clicks, each.clicks + each.pressed) << "the default button: " << each.yaml;
    root->DestroyNow();
  }
}

TEST(PointerTest, EnterPressesTheDefaultButtonOnTopUnlessItEndsTyping) {
  const auto root = SpawnOnCanvas(R"(
    children:
      - {name: under, size: 99, Button: {isDefault: true}}
      - {name: dialog, size: 300, Panel: paper, children: [{name: on, size: 99, position: [0, -100], Button: {isDefault: true}}]})");
  std::string log;
  Part<Button>(root, "under")->onClick.AddListener(nullptr, [&] { log += "under "; });
  Part<Button>(root, "on")->onClick.AddListener(nullptr, [&] { log += "on "; });
  // The dialog covers the button "under" completely, so only "on" can be reached.
  PressEnter();
  EXPECT_EQ(log, "on ");
  const Handle<TextEntry> entry = TextEntry::Open("x", 0);
  // The open entry takes this Enter to finish typing, and the default button must not hear of it.
  PressEnter();
  EXPECT_EQ(entry->GetStatus(), TextEntry::Status::Done);
  EXPECT_EQ(log, "on ");
}

TEST(PointerTest, AButtonMayDestroyItselfAndLosingTheFocusIsNoClick) {
  const auto root = SpawnOnCanvas("children: [{name: b, size: 99, Button: {}}]");
  Part<Button>(root, "b")->onClick.AddListener(nullptr, [&] { root->DestroyNow(); });
  Input::FeedPointerDown(kMiddle);
  // A press that is cancelled must not click, or the listener would already have destroyed the
  // tree.
  Input::FeedPointerCancel();
  drive::DeliverInput();
  ASSERT_TRUE(root);
  // The listener destroys the button while its click is still being handled; the handle then tests
  // as false.
  drive::Tap(kMiddle);
  EXPECT_FALSE(root);
}

TEST(PointerTest, ADragDropsBeforeItEnds) {
  const auto root = SpawnOnCanvas("children: [{name: card, size: 100}, {name: base, size: 100, position: [200, 0]}]");
  for (const char* name : {"card", "base"}) root->Find(name)->AddComponent<Recorder>();
  drive::Drag(kMiddle, kMiddle + Vec2(200, 0), 0.2f);
  // The exchange also empties the log for the second drag. No click is noted, as the finger lifts
  // over another node.
  EXPECT_EQ(std::exchange(Recorder::log, ""), "begin card>base end ");
  drive::Drag(kMiddle, kMiddle + Vec2(30, 0), 0.2f);
  // A drag of 30 stays on the card, which reaches 50 from its middle, so the card is clicked and
  // receives its own drop.
  EXPECT_EQ(Recorder::log, "begin click card>card end ");
}

TEST(PointerTest, AScrollViewTakesTheDragFromItsButtonsAndSpringsBack) {
  const auto root = SpawnOnCanvas(R"(
children:
  - {name: view, size: 400, ScrollView: {}, children: [{name: content, anchor: top, size: [400, 1000], Button: {}}]})");
  const Handle<Node> content = root->Find("content");
  content->GetComponent<Button>()->onClick.AddListener(nullptr, [] { ADD_FAILURE() << "clicked"; });
  drive::Drag(kMiddle, kMiddle + Vec2(0, 150), 0.05f);
  RunSeconds(3);
  // The quick drag carries the content on to its end, which lies at 1000 - 400 = 600, and there it
  // must come to rest.
  EXPECT_NEAR(content->AnchoredPosition().y, 600, 1);

  drive::TurnWheel(kMiddle, 100);
  // Turning the wheel brings the view back to the top, where the normalized position is 1.
  EXPECT_NEAR(Part<ScrollView>(root, "view")->NormalizedPosition().y, 1, 1e-3);
}

TEST(PointerTest, ASliderFollowsTheFingerInWholeSteps) {
  const auto root = SpawnOnCanvas("children: [{name: s, size: [434, 48], Slider: {max: 4, wholeNumbers: true}}]");
  std::vector<float> values;
  Part<Slider>(root, "s")->onValueChanged.AddListener(nullptr, [&](float value) { values.push_back(value); });
  drive::Drag(kMiddle, kMiddle + Vec2(400, 0), 0.5f);
  Part<Slider>(root, "s")->SetValueSilently(1);
  // Pressing the middle of 0 to 4 gives 2, and the drag passes 3 and stops at the maximum. The 1
  // set silently is not reported.
  EXPECT_EQ(values, (std::vector<float>{2, 3, 4}));
}

}  // namespace
}  // namespace engine
