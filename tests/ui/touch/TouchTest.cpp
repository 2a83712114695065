/*
 * Feeds made-up touches, drags and keys to the input classes and compares what their callbacks
 * report. The touch and slide tests gather events in a text log that is emptied after each case,
 * so one case cannot hide in the next. The keyboard tests queue input first and then deliver it,
 * and only after delivery is the reported text checked. Their callback tells text still being
 * typed from text that is finished.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/controls/Button.h"
#include "tests/drive/Gestures.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"
#include "ui/touch/GestureDetector.h"
#include "ui/touch/TouchHandler.h"
#include "ui/touch/VellTouchKeyboard.h"
#include "ui/transition/Markers.h"

namespace VellPackage {
namespace {

using namespace test;

TEST(TouchTest, TouchesReachTheWorldUnlessAWidgetHasThem) {
  const auto world = Spawn(R"(
TouchHandler: {touchExceptTag: keep}
children:
  - {use: Kit/ui_camera}
  - {Camera: {main: true}, position: [0, 0, -10]}
  - {name: house, BoxCollider: {size: [100, 100, 1]}})");
  MarkerUICamera::cam = Part<Camera>(world, "uiCamera");
  // Two panels cover the left and right edges and leave the middle free for the house; only the
  // right one carries the tag that the handler excepts.
  SpawnOnCanvas(R"(
anchor: fill
children: [{anchor: left, size: 200, Panel: red}, {anchor: right, size: 200, Panel: red, tag: keep}])");
  std::string log;
  TouchHandler::OnTouchBegin.AddListener(nullptr, [&](Vec2) { log += "begin "; });
  TouchHandler::OnTouchObject.AddListener(nullptr, [&](Handle<Node> node) { log += node->Name() + " "; });
  TouchHandler::OnTouchEnd.AddListener(nullptr, [&](Vec2) { log += "end"; });

  const struct {
    float x, way;
    bool overUI;
    // A drag of 10 still counts as touching the house, while one of 30 gives only begin and end.
    // Over the left panel touches pass only with touchOverUI set, and the tagged right panel
    // blocks them even then.
    const char* log;
  } cases[] = {
      {640, 10, false, "begin house end"}, {640, 30, false, "begin end"}, {100, 0, false, ""},
      {100, 0, true, "begin end"},         {1200, 0, true, ""},
  };
  for (const auto& each : cases) {
    TouchHandler::Instance->touchOverUI = each.overUI;
    drive::Drag({each.x, 360}, {each.x + each.way, 360}, 0.1f);
    EXPECT_EQ(std::exchange(log, ""), each.log) << each.x << " " << each.way;
  }
}

TEST(TouchTest, AStraightSlideFiresOnce) {
  Screen::SetSize(1080, 1920);
  const auto detector = Spawn("GestureDetector: {}")->GetComponent<GestureDetector>();
  std::string log;
  detector->onSlideUp.AddListener(nullptr, [&] { log += "up"; });
  detector->onSlideDown.AddListener(nullptr, [&] { log += "down"; });
  detector->onSlideLeft.AddListener(nullptr, [&] { log += "left"; });
  detector->onSlideRight.AddListener(nullptr, [&] { log += "right"; });
  // Upward is positive y. A vertical way of 20 is enough, but a horizontal one of 50 is not, while
  // 60 is. In (-60, 30) the larger part decides, and the even diagonal (70, 70) gives nothing.
  const std::pair<Vec2, const char*> cases[] = {{{10, 25}, "up"},   {{0, -20}, "down"}, {{-60, 30}, "left"},
                                                {{60, 0}, "right"}, {{50, 0}, ""},      {{70, 70}, ""}};
  for (const auto& [way, expected] : cases) {
    // The event starts at its default position, so the position set below is also the way dragged.
    PointerEvent event;
    detector->OnBeginDrag(event);
    event.position = way;
    detector->OnDrag(event);
    detector->OnEndDrag(event);
    EXPECT_EQ(std::exchange(log, ""), expected);
  }
}

TEST(TouchTest, TheKeyboardCutsByCharacterAndEndsQuietlyWhenCancelled) {
  BootGame();
  std::string typing;
  std::vector<std::string> done;
  // Finished texts are appended and unfinished ones overwrite each other, so a finish too many
  // would show in the list.
  const auto note = [&](bool isDone, const std::string& text) { (isDone ? done.emplace_back() : typing) = text; };

  VellTouchKeyboard::Open(note, "A", 3);
  // The limit of 3 counts characters, not bytes: "A" and two syllables fit, the third is cut, and
  // the backspace then takes one whole syllable.
  Input::FeedText("홈런왕");
  Input::FeedBackspace();
  drive::DeliverInput();
  EXPECT_EQ(typing, "A홈");
  drive::PressBack();
  EXPECT_FALSE(VellTouchKeyboard::IsOpen());

  VellTouchKeyboard::Open(note, "", 3);
  Play("type Tigers\nwait 0.1");
  // The single entry also proves that the cancelled text before it was never reported as done.
  EXPECT_EQ(done, std::vector<std::string>{"Tig"});
  EXPECT_FALSE(VellTouchKeyboard::IsOpen());
}

TEST(TouchTest, TheKeyboardEditsAtTheCaretAsADesktopFieldDoes) {
  BootGame();
  std::string typing;
  VellTouchKeyboard::Open([&](bool, const std::string& text) { typing = text; }, "Tigers", 8);
  using enum Keystroke::Kind;
  const struct {
    std::initializer_list<Keystroke::Kind> keys;
    const char* typed;
    const char* text;
  } steps[] = {
      {{Home, Right, Delete}, "", "Tgers"},
      {{End, Left}, "홈", "Tger홈s"},
      {{Home}, "AB", "ABTger홈s"},
      {{}, "C", "ABTger홈s"},  // past the limit of 8
      {{Left, Backspace}, "", "BTger홈s"},
      {{Home, Delete, Left, Backspace}, "", "Tger홈s"},
      {{End, Backspace, Right, Delete}, "", "Tger홈"},
  };
  for (const auto& step : steps) {
    for (const Keystroke::Kind key : step.keys) Input::FeedEditKey(key);
    if (*step.typed) Input::FeedText(step.typed);
    drive::DeliverInput();
    EXPECT_EQ(typing, step.text);
  }
}

// An input method puts a syllable together at the caret; it counts once it comes as text, or when Enter ends typing.
TEST(TouchTest, TheKeyboardSelectsAllAndShowsAnInputMethodsSyllableAtTheCaret) {
  BootGame();
  std::string typing;
  std::string done;
  VellTouchKeyboard::Open([&](bool isDone, const std::string& text) { (isDone ? done : typing) = text; }, "Tigers", 8);
  using enum Keystroke::Kind;
  const auto feed = [](std::initializer_list<Keystroke> keys) {
    for (const Keystroke& key : keys) key.kind == Text ? Input::FeedText(key.text) : Input::FeedComposition(key.text);
  };
  Input::FeedEditKey(SelectAll);
  // Typing over a selection replaces it, so "Tigers" is gone and not merely extended.
  feed({{Text, "Ot"}});
  drive::DeliverInput();
  EXPECT_EQ(typing, "Ot");
  Input::FeedEditKey(SelectAll);
  Input::FeedEditKey(Backspace);
  // Each composition replaces the one before, so the three stages build one syllable.
  feed({{Compose, "ㅎ"}, {Compose, "하"}, {Compose, "한"}});
  drive::DeliverInput();
  // The backspace has emptied the field, and the unfinished syllable is not reported, though the
  // script below waits to see it on screen.
  EXPECT_EQ(typing, "");
  Play("until \"한\"");
  feed({{Text, "한"}, {Text, " "}, {Compose, "그"}, {Compose, "글"}});
  // The last syllable was never sent as text; Enter has to take it in.
  Input::FeedEnter();
  drive::DeliverInput();
  EXPECT_EQ(done, "한 글");
}

TEST(TouchTest, ADragIsNoClickBehindTheFilter) {
  BootGame();
  // The button is spawned disabled, yet a tap must still reach its onClick by way of the component
  // that names it.
  const auto root = SpawnOnCanvas("{size: 200, Button: {enabled: false}, DisableDragButtonClick: {button: .}}");
  int clicks = 0;
  root->GetComponentInChildren<Button>()->onClick.AddListener(nullptr, [&] { ++clicks; });
  // Both ends lie within the button, so it is the movement of 20 and not leaving the button that
  // prevents the click.
  drive::Drag({640, 360}, {660, 360}, 0.1f);
  EXPECT_EQ(clicks, 0);
  drive::Tap({640, 360});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace VellPackage
