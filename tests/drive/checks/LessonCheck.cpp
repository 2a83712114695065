#include "tests/drive/checks/LessonCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/WidgetListing.h"
#include "engine/widgets/controls/Button.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/training/MachineMenus.h"
#include "tests/drive/Session.h"
#include "tests/drive/Target.h"
#include "ui/buttons/OnButtonAction.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/menus/TutorialMenus.h"

namespace drive {
namespace {

using namespace engine;
using VellPackage::Menu;
using VellPackage::MenuManager;
using VellPackage::OnButtonToNamed;
using VellPackage::TutorialMenu;
using VellPackage::Tycoon::Adoptor::SoftBall::UIPlayerSlot;
using VellPackage::Tycoon::Adoptor::SoftBall::UITrainingBuildSlot;

// Pixels that two rectangles may share before one is said to cover the other: a soft shadow, a bobbing fingertip.
constexpr float kTolerance = 4;

bool Overlap(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return !shared.IsEmpty() && shared.Width() > kTolerance && shared.Height() > kTolerance;
}

// The lesson step that a node of a lesson belongs to, while it is shown. A step fades in where it will stand, and a
// script often acts before the fade has ended.
Handle<TutorialMenu> StepOf(const Node& node) {
  for (Handle<Node> at = node.Parent(); at; at = at->Parent()) {
    if (const Handle<TutorialMenu> step = at->GetComponent<TutorialMenu>()) {
      const MenuLifeStep life = step->LifeStep();
      return life == MenuLifeStep::Live || life == MenuLifeStep::Opening ? step : nullptr;
    }
  }
  return nullptr;
}

// The cards and places of the line-up pages: the fielders on the diamond, the bench and the batting order.
const std::vector<std::string> kLineUp = {"posSlot*", "dropSlot*", "standbyPrefab", "seqSlots*"};

// What a step's words speak of, beside what it points at, by the names of its nodes (a trailing * takes any ending):
// the player must see it to follow.
const std::map<std::string, std::vector<std::string>> kSpokenOf = {
    {"giftSelectGift", {"notOnSale", "putOnStand"}},
    {"giftPut", {"notOnSale"}},
    {"matchWatch", {"scoreboard"}},
    {"matchChance", {"scoreboard"}},
    {"recruitMeet", {"recruitPrefab"}},
    {"recruitHire", {"recruitPrefab", "detailSlot"}},
    {"recruitTab", kLineUp},
    {"recruitLineUp", {"recruitPrefab"}},
    {"recruitEnter", kLineUp},
    {"positionHello", kLineUp},
    {"positionDefChange", kLineUp},
    {"positionOrderTab", kLineUp},
    {"positionBatterOrder", kLineUp},
    {"positionDone", kLineUp},
    {"trainingRun", {"trainingSlot"}},
    {"trainingResult", {"modalPlayerResult/panel"}},
    {"equipHello", {"categories"}},
    {"equipGear", {"categories"}},
    {"equipHow", {"categories", "itemPrefab"}},
    {"equipUse", {"categories", "itemPrefab"}},
};

// A node's name, or its parent's and its own, as a pattern may give them; "(Clone)" is left out.
bool Matches(const Node& node, const std::string& pattern) {
  const auto plain = [](const Node& of) {
    std::string name = of.Name();
    if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
    return name;
  };
  std::string name = plain(node);
  if (pattern.find('/') != std::string::npos && node.Parent()) name = plain(*node.Parent()) + "/" + name;
  if (pattern.ends_with('*')) return name.starts_with(pattern.substr(0, pattern.size() - 1));
  return name == pattern;
}

// A shade that dims the screen under it, unlike the see-through one of a step that only points, and one that stays: the
// shade of a step, a dialog or a passage that is fading out is left alone.
bool Dims(const VisibleWidget& widget) {
  const Handle<Graphic> graphic = widget.node->GetComponent<Graphic>();
  if (!graphic || !widget.text.empty()) return false;
  const Color color = graphic->GetColor();
  if (color.a < 0.2f || color.r + color.g + color.b > 1.2f) return false;
  for (Handle<Node> at = widget.node; at; at = at->Parent()) {
    if (const Handle<Menu> menu = at->GetComponent<Menu>()) return menu->LifeStep() == MenuLifeStep::Live;
  }
  return true;
}

// The player or the machine that a card shows, or nothing for a node that is no such card.
const void* CardOf(const Node& node) {
  if (const Handle<UIPlayerSlot> player = node.GetComponent<UIPlayerSlot>()) return player->GetPlayer().Get();
  if (const Handle<UITrainingBuildSlot> machine = node.GetComponent<UITrainingBuildSlot>())
    return machine->GetTrainingMachine();
  return nullptr;
}

bool Within(const Node& node, const Node& ancestor) {
  for (const Node* at = &node; at; at = at->Parent().Get()) {
    if (at == &ancestor) return true;
  }
  return false;
}

struct Lesson {
  Handle<TutorialMenu> step;
  Rect speech;
  std::vector<std::pair<std::string, Rect>> pointers;  // the spot and the finger
  std::string target;                                  // the named button that the spot stands for
};

struct Screen {
  std::vector<VisibleWidget> widgets;
  std::vector<Lesson> lessons;
  std::vector<std::pair<std::string, Rect>> counters;
  std::vector<size_t> others;  // whatever is visible outside the lessons, by its place among the widgets
  std::vector<size_t> cards;   // the cards of players and machines of the lessons
};

Screen Survey() {
  Screen screen{.widgets = ListVisibleWidgets()};
  struct Pointer {
    Handle<TutorialMenu> step;
    std::string name;
    Rect rect;
    std::string target;
  };
  std::vector<Pointer> pointers;
  for (size_t i = 0; i < screen.widgets.size(); ++i) {
    const VisibleWidget& widget = screen.widgets[i];
    const std::string& name = widget.node->Name();
    const Handle<TutorialMenu> step = StepOf(*widget.node);
    if (!step) {
      if (name == "calendar" || name == "wallet") screen.counters.push_back({name, widget.screenRect});
      screen.others.push_back(i);
    } else if (name == "speech") {
      screen.lessons.push_back({step, widget.screenRect, {}, {}});
    } else if (name == "spot" || name == "finger") {
      const Handle<OnButtonToNamed> press = widget.node->GetComponent<OnButtonToNamed>();
      pointers.push_back({step, name, widget.screenRect, press ? press->buttonName : ""});
    } else if (CardOf(*widget.node)) {
      screen.cards.push_back(i);
    }
  }
  for (Lesson& lesson : screen.lessons) {
    for (const Pointer& pointer : pointers) {
      if (pointer.step != lesson.step) continue;
      lesson.pointers.push_back({pointer.name, pointer.rect});
      if (!pointer.target.empty()) lesson.target = pointer.target;
    }
  }
  return screen;
}

Handle<Button> TargetOf(const Lesson& lesson) {
  const Handle<MenuManager> menus = MenuManager::Instance;
  return menus && !lesson.target.empty() ? menus->GetNamedButton(lesson.target) : nullptr;
}

// Where a step points at a named button, that button must show as it is: no shade may be drawn over it but its own.
void CheckTargetUndimmed(const Screen& screen, const Lesson& lesson, const auto& tell) {
  const Handle<Button> button = TargetOf(lesson);
  if (!button) return;
  const Node& target = *button->GetNode();
  const auto at = std::ranges::find_if(screen.widgets, [&](const VisibleWidget& w) { return w.node.Get() == &target; });
  if (at == screen.widgets.end()) return;
  for (auto over = at + 1; over != screen.widgets.end(); ++over) {
    if (!over->drawn || Within(*over->node, target) || !Dims(*over)) continue;
    if (over->screenRect.Intersection(at->screenRect).IsEmpty()) continue;
    tell(lesson, "dims its target " + lesson.target + " under " + ShortPath(*over->node));
    return;
  }
}

// A card that a lesson lifts above its shade must lie clear of its words and of the page's cards, or over the card of
// the same player or machine.
void CheckCardsOverRows(const Screen& screen, const Lesson& lesson, const auto& tell) {
  for (const size_t mine : screen.cards) {
    const VisibleWidget& card = screen.widgets[mine];
    if (StepOf(*card.node) != lesson.step) continue;
    if (Overlap(lesson.speech, card.screenRect)) tell(lesson, "covers its own card " + ShortPath(*card.node));
    const void* shown = CardOf(*card.node);
    for (const size_t other : screen.others) {
      const VisibleWidget& row = screen.widgets[other];
      const void* under = CardOf(*row.node);
      if (!under || under == shown || !Overlap(card.screenRect, row.screenRect)) continue;
      tell(lesson, "lays its card " + ShortPath(*card.node) + " over another card, " + ShortPath(*row.node));
    }
  }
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
    CheckTargetUndimmed(screen, lesson, tell);
    CheckCardsOverRows(screen, lesson, tell);
    const Handle<Button> button = TargetOf(lesson);
    const auto spoken = kSpokenOf.find(lesson.step->GetNode()->Name());
    if (spoken == kSpokenOf.end()) continue;
    for (const size_t other : screen.others) {
      const VisibleWidget& widget = screen.widgets[other];
      const auto named = [&](const std::string& pattern) { return Matches(*widget.node, pattern); };
      if (std::ranges::none_of(spoken->second, named)) continue;
      const std::string name = widget.node->Name();
      if (Overlap(lesson.speech, widget.screenRect)) tell(lesson, "covers the " + name + " that its words speak of");
      // The finger points into what holds its target.
      if (button && Within(*button->GetNode(), *widget.node)) continue;
      for (const auto& [pointer, pointerRect] : lesson.pointers) {
        if (pointer == "finger" && Overlap(pointerRect, widget.screenRect))
          tell(lesson, "lays its finger over the " + name);
      }
    }
  }
}

}  // namespace drive
