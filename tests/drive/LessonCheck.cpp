#include "tests/drive/LessonCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/widgets/WidgetListing.h"
#include "tests/drive/Session.h"
#include "tests/drive/Target.h"
#include "ui/tutorial/menus/TutorialMenus.h"

namespace drive {
namespace {

using namespace engine;
using VellPackage::TutorialMenu;

// Pixels that two rectangles may share before one is said to cover the other: a soft shadow, a bobbing fingertip.
constexpr float kTolerance = 4;

bool Overlap(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return !shared.IsEmpty() && shared.Width() > kTolerance && shared.Height() > kTolerance;
}

// The lesson step that a node of a lesson belongs to, while it stands open.
Handle<TutorialMenu> StepOf(const Node& node) {
  for (Handle<Node> at = node.Parent(); at; at = at->Parent()) {
    if (const Handle<TutorialMenu> step = at->GetComponent<TutorialMenu>())
      return step->LifeStep() == MenuLifeStep::Live ? step : nullptr;
  }
  return nullptr;
}

// What a step's words speak of, beside what it points at, by the names of its nodes: the player must see it to follow.
const std::map<std::string, std::vector<std::string>> kSpokenOf = {
    {"giftSelectGift", {"notOnSale", "putOnStand"}},
    {"giftPut", {"notOnSale"}},
    {"matchWatch", {"scoreboard"}},
    {"matchChance", {"scoreboard"}},
};

struct Lesson {
  Handle<TutorialMenu> step;
  Rect speech;
  std::vector<std::pair<std::string, Rect>> pointers;  // the spot and the finger
};

struct Screen {
  std::vector<Lesson> lessons;
  std::vector<std::pair<std::string, Rect>> counters;
  std::vector<std::pair<std::string, Rect>> others;  // whatever is visible outside the lessons
};

Screen Survey() {
  Screen screen;
  std::vector<std::pair<Handle<TutorialMenu>, std::pair<std::string, Rect>>> pointers;
  for (const VisibleWidget& widget : ListVisibleWidgets()) {
    const std::string& name = widget.node->Name();
    const Handle<TutorialMenu> step = StepOf(*widget.node);
    if (!step) {
      if (name == "calendar" || name == "wallet") screen.counters.push_back({name, widget.screenRect});
      screen.others.push_back({name, widget.screenRect});
    } else if (name == "speech") {
      screen.lessons.push_back({step, widget.screenRect, {}});
    } else if (name == "spot" || name == "finger") {
      pointers.push_back({step, {name, widget.screenRect}});
    }
  }
  for (Lesson& lesson : screen.lessons) {
    for (const auto& [step, pointer] : pointers) {
      if (step == lesson.step) lesson.pointers.push_back(pointer);
    }
  }
  return screen;
}

}  // namespace

void CheckLessonPanels() {
  // Once for each step and trouble, or a script would repeat it at every line.
  static std::set<std::string> told;
  if (!Session::IsStarted()) return;
  const Screen screen = Survey();
  const auto tell = [&](const Lesson& lesson, const std::string& what) {
    const std::string message = Format("the lesson step {0} {1}", ShortPath(*lesson.step->GetNode()), what);
    if (told.insert(message).second) ReportFault(message);
  };
  for (const Lesson& lesson : screen.lessons) {
    for (const auto& [name, rect] : lesson.pointers) {
      if (Overlap(lesson.speech, rect)) tell(lesson, "covers its own " + name);
      for (const auto& [counter, counterRect] : screen.counters) {
        if (Overlap(rect, counterRect)) tell(lesson, "lays its " + name + " over the " + counter);
      }
    }
    for (const auto& [counter, rect] : screen.counters) {
      if (Overlap(lesson.speech, rect)) tell(lesson, "covers the " + counter);
    }
    const auto spoken = kSpokenOf.find(lesson.step->GetNode()->Name());
    if (spoken == kSpokenOf.end()) continue;
    for (const auto& [name, rect] : screen.others) {
      if (std::ranges::count(spoken->second, name) == 0) continue;
      if (Overlap(lesson.speech, rect)) tell(lesson, "covers the " + name + " that its words speak of");
      for (const auto& [pointer, pointerRect] : lesson.pointers) {
        if (pointer == "finger" && Overlap(pointerRect, rect)) tell(lesson, "lays its finger over the " + name);
      }
    }
  }
}

}  // namespace drive
