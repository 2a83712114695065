/*
 * Turns the words of a script into touches, wheel turns and keystrokes. Commands that aim at one
 * target wait for it through AimAt, while TapUntil takes whatever is free at the moment. Text
 * commands need an open entry; they feed their keys first and then call DeliverInput once to pass
 * them on.
 */
#include <algorithm>

#include "core/fsm/FsmEntity.h"
#include "engine/base/Fault.h"
#include "engine/input/Input.h"
#include "engine/widgets/controls/TextEntry.h"
#include "tests/drive/Gestures.h"
#include "tests/drive/Session.h"
#include "tests/drive/Target.h"

namespace drive {
namespace {

using namespace engine;

// Like a player, waits a moment for the target to come free and to stop sliding.
Vec2 AimAt(const Word& word) {
  constexpr float kPatience = 2;
  constexpr float kStillPixels = 1;
  const Target target(word);
  std::optional<Vec2> point;
  // Compares the touch points of two looks in a row, so the first look can never succeed. A target
  // that vanishes in between starts the comparison over.
  const auto isSteady = [&] {
    const std::optional<Vec2> before = std::exchange(point, target.FindTouchPoint());
    return before && point && glm::distance(*before, *point) < kStillPixels;
  };
  Session::RunUntil(isSteady, kPatience);
  // Only a target without a touch point is an error. One that still slides when the time is up is
  // touched at its last known point.
  if (!point) throw Error(target.Trouble());
  return *point;
}

void TapTarget(const Arguments& arguments) { Tap(AimAt(arguments.words[0]), arguments.Float(1, 0)); }

// For a stretch of play whose screens depend on luck. It is not over while an advert covers them.
void TapUntil(const Arguments& arguments) {
  // The wait for the state doubles as the pause between taps, so the command gives up after about
  // 2000 * 0.5 = 1000 seconds.
  constexpr float kSecondsPerLook = 0.5f;
  constexpr int kMostLooks = 2000;
  const auto isFree = [](const Word& word) { return Target(word).FindTouchPoint().has_value(); };
  const auto hasArrived = [&] {
    return VellPackage::FsmEntity::ActiveStateName() == arguments.Text(0) && !isFree({"Interstitial/cover"});
  };
  for (int looks = 0; !Session::RunUntil(hasArrived, kSecondsPerLook); ++looks) {
    if (looks == kMostLooks) throw Error("the flow stays in '" + VellPackage::FsmEntity::ActiveStateName() + "'");
    // Word 0 is the state, so the targets start at 1, and the first free one in the order written
    // wins. If none is free, the loop just waits for the next look.
    const auto choice = std::find_if(arguments.words.begin() + 1, arguments.words.end(), isFree);
    if (choice != arguments.words.end()) Tap(*Target(*choice).FindTouchPoint());
  }
}

void DragTarget(const Arguments& arguments) {
  constexpr float kUsualSeconds = 0.5f;
  const Vec2 from = AimAt(arguments.words[0]);
  // The start was found first and is not looked up again, although frames run while the second
  // target is awaited. The start should therefore hold still.
  Drag(from, AimAt(arguments.words[1]), arguments.Float(2, kUsualSeconds));
}

void Wheel(const Arguments& arguments) { TurnWheel(AimAt(arguments.words[0]), arguments.Float(1)); }

void Type(const Arguments& arguments) {
  constexpr int kLongestEntry = 200;
  if (!TextEntry::IsOpen()) throw Error("nothing is asking for text");
  // Goes to the end first, since backspace only deletes what is before the caret. Up to 200
  // characters are cleared this way.
  Input::FeedEditKey(Keystroke::Kind::End);
  for (int i = 0; i < kLongestEntry; ++i) Input::FeedBackspace();
  Input::FeedText(arguments.Text(0));
  Input::FeedEnter();
  DeliverInput();
}

// Each word an editing key by its name, or "a text in quotes" typed at the caret.
void PressKeys(const Arguments& arguments) {
  using enum Keystroke::Kind;
  // Up and down do the same as home and end, as the entry is treated as a single line.
  static const std::pair<std::string_view, Keystroke::Kind> kKeys[] = {
      {"left", Left}, {"right", Right},   {"home", Home},           {"end", End},     {"up", Home},
      {"down", End},  {"delete", Delete}, {"backspace", Backspace}, {"enter", Enter}, {"select-all", SelectAll},
  };
  if (!TextEntry::IsOpen()) throw Error("nothing is asking for text");
  for (const Word& word : arguments.words) {
    const auto key = std::ranges::find(kKeys, word.text, &std::pair<std::string_view, Keystroke::Kind>::first);
    // Quotes are looked at before the key names, so "left" in quotes is typed as text and a bare
    // left moves the caret.
    if (word.quoted) {
      Input::FeedText(word.text);
    } else if (key != std::end(kKeys)) {
      Input::FeedEditKey(key->second);
    } else {
      throw Error("no key is named '" + word.text + "'");
    }
  }
  DeliverInput();
}

const CommandSet kCommands = {
    {"tap TARGET [SECONDS]", "touches it, and holds it for so long", TapTarget},
    {"tap-until STATE TARGET...", "keeps tapping the first of these that is there, until the flow is in that state",
     TapUntil},
    {"drag TARGET TARGET [SECONDS]", "drags from one to the other", DragTarget},
    {"wheel TARGET NOTCHES", "turns the wheel over it", Wheel},
    {"back", "presses the back key", [](const Arguments&) { PressBack(); }},
    {"enter", "presses Enter, as on the dialog on top",
     [](const Arguments&) {
       // Unlike `type` and `keys`, this does not ask for an open entry, so it can also reach a
       // dialog.
       Input::FeedEnter();
       DeliverInput();
     }},
    {"type TEXT", "replaces the text of the open entry and presses Enter", Type},
    {"keys KEY...",
     "presses left, right, home, end, up, down, delete, backspace, enter or select-all in the open entry, or types "
     "\"a text\" at its caret",
     PressKeys},
};

}  // namespace
}  // namespace drive
