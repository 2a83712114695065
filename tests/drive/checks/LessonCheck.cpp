#include "tests/drive/checks/LessonCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/data/DataFiles.h"
#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/WidgetListing.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/training/MachineMenus.h"
#include "screens/tutorial/FingerSteps.h"
#include "tests/drive/Session.h"
#include "tests/drive/Target.h"
#include "ui/buttons/OnButtonAction.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/menus/TutorialMenuManager.h"
#include "ui/tutorial/menus/TutorialMenus.h"

namespace drive {
namespace {

using namespace engine;
using VellPackage::Menu;
using VellPackage::MenuManager;
using VellPackage::OnButtonToNamed;
using VellPackage::TutorialMenu;
using VellPackage::TutorialOwnMenus;
using VellPackage::Tycoon::Adoptor::SoftBall::HouseFingerStep;
using VellPackage::Tycoon::Adoptor::SoftBall::UIPlayerSlot;
using VellPackage::Tycoon::Adoptor::SoftBall::UITrainingBuildSlot;

// The lengths below are in units of the page, which a larger screen draws with more pixels.
float Units(float units) { return units * Canvas::PixelsPerUnit(); }
// What two rectangles may share before one is said to cover the other: a soft shadow, a bobbing fingertip.
constexpr float kTolerance = 4;
// How far the middle of a spot's frame may lie beside the middle of its button: a frame a little larger than its
// button, or standing on a corner of it.
constexpr float kFrameDrift = 12;
// What the picture of a finger's hand leaves clear at its edges.
constexpr float kHandMargin = 12;
// The share of a house of the town that a finger pointing at it may cover.
constexpr float kHiddenShare = 0.25f;
// A shade darker than this sum of red, green and blue, and more opaque than this, dims what lies under it.
constexpr float kDimmestLight = 1.2f, kDimOpacity = 0.2f;

bool Overlap(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return !shared.IsEmpty() && shared.Width() > Units(kTolerance) && shared.Height() > Units(kTolerance);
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

// What a step's words speak of, beside what it points at, by the ends of the paths of its nodes (see PathEndsIn): the
// player must see it to follow.
const std::map<std::string, std::vector<std::string>> kSpokenOf = {
    {"buildChoose", {"buildCountLimits"}},
    {"giftSelectGift", {"notOnSale", "putOnStand"}},
    {"giftPut", {"_sCost", "_tCost"}},
    {"matchWatch", {"scoreboard"}},
    {"mAtkDrag", {"MenuUIStrikeZone/zone"}},
    {"mAtkSwing", {"MenuUIStrikeZone/zone"}},
    {"matchChance", {"scoreboard"}},
    {"recruitMeet", {"recruitPrefab", "nobody/icon", "nobody/label"}},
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
    {"readyInfo", {"contents/slots*"}},
    {"readyOpponent", {"versus"}},
    {"readyStart", {"dropSlots*/node/node", "versus"}},
    {"mediaSelectPlayer", {"slotPrafab"}},
    {"mediaDone", {"modalFan/panel"}},
    {"beautyHairSelect", {"playerSlotPrefab", "hairSlotPrefab"}},
    {"beautyRestyle", {"playerDetailSlot", "hairSlotPrefab"}},
    {"arbeitCrew", {"salery", "currentStatus", "place*"}},
    {"livingDone", {"moveClose"}},
    {"equipHello", {"categories"}},
    {"equipGear", {"categories"}},
    {"equipHow", {"categories", "itemPrefab"}},
    {"equipUse", {"categories", "itemPrefab"}},
};

// What a step's words name for the player to press or to look at, which no shade may dim, by the ends of the paths of
// their nodes: the step must leave them as they are or lift them above its shade.
const std::map<std::string, std::vector<std::string>> kNamedUndimmed = {
    {"matchChance", {"playBtn", "skipBtn"}},
    {"mediaDone", {"modalFan/panel"}},
    {"livingDone", {"moveClose"}},
};

// A shade that dims the screen under it, unlike the see-through one of a step that only points, and one that stays: the
// shade of a step, a dialog or a passage that is fading out is left alone.
bool Dims(const VisibleWidget& widget) {
  const Handle<Graphic> graphic = widget.node->GetComponent<Graphic>();
  if (!graphic || !widget.text.empty()) return false;
  const Color color = graphic->GetColor();
  if (color.a < kDimOpacity || color.r + color.g + color.b > kDimmestLight) return false;
  for (Handle<Node> at = widget.node; at; at = at->Parent()) {
    if (at->Name() == "finger") return false;  // the shadow of a hand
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

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect Inset(const Rect& rect, float by) {
  const Rect inside{rect.min + by, rect.max - by};
  return inside.IsEmpty() ? rect : inside;
}

struct Pointer {
  std::string name;  // "spot" or "finger"
  Handle<Node> node;
  Rect rect;  // of a finger, with its hand
};

struct Lesson {
  Handle<TutorialMenu> step;
  Rect speech;
  std::vector<Rect> panels;  // what else it shows beside its words, as a card of facts
  std::vector<Pointer> pointers;
  std::string target;  // the named button that the spot stands for
};

struct Screen {
  std::vector<VisibleWidget> widgets;
  std::vector<Lesson> lessons;
  std::vector<std::pair<std::string, Rect>> counters;  // the clock and the coins
  std::vector<Rect> tickers, toasts;
  std::vector<size_t> others;  // whatever is visible outside the lessons, by its place among the widgets
  std::vector<size_t> cards;   // the cards of players and machines of the lessons
};

bool InToast(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent().Get()) {
    if (at->Name() == "displayAnchor" && at->Parent() && at->Parent()->Name() == "toaster") return true;
  }
  return false;
}

Screen Survey() {
  Screen screen{.widgets = ListVisibleWidgets()};
  std::vector<std::pair<Handle<TutorialMenu>, Pointer>> pointers;
  for (size_t i = 0; i < screen.widgets.size(); ++i) {
    const VisibleWidget& widget = screen.widgets[i];
    const std::string& name = widget.node->Name();
    const Handle<TutorialMenu> step = StepOf(*widget.node);
    if (!step) {
      if (name == "calendar" || name == "wallet") screen.counters.push_back({name, widget.screenRect});
      if (name == "ticker") screen.tickers.push_back(widget.screenRect);
      if (widget.drawn && InToast(*widget.node)) screen.toasts.push_back(widget.screenRect);
      screen.others.push_back(i);
    } else if (name == "speech") {
      screen.lessons.push_back({step, widget.screenRect, {}, {}});
    } else if (name == "spot" || name == "finger") {
      pointers.push_back({step, {name, widget.node, widget.screenRect}});
    } else if (CardOf(*widget.node)) {
      screen.cards.push_back(i);
    }
    for (auto& [of, pointer] : pointers) {
      if (of == step && pointer.name == "finger" && pointer.node != widget.node && widget.drawn &&
          Within(*widget.node, *pointer.node))
        pointer.rect = Union(pointer.rect, Inset(widget.screenRect, Units(kHandMargin)));
    }
  }
  for (Lesson& lesson : screen.lessons) {
    for (const VisibleWidget& widget : screen.widgets) {
      const std::string& name = widget.node->Name();
      if (widget.drawn && widget.node->Parent() == lesson.step->GetNode() && name != "shade" && name != "spot" &&
          name != "speech")
        lesson.panels.push_back(widget.screenRect);
    }
    for (const auto& [of, pointer] : pointers) {
      if (of != lesson.step) continue;
      lesson.pointers.push_back(pointer);
      const Handle<OnButtonToNamed> press = pointer.node->GetComponent<OnButtonToNamed>();
      if (press && !press->buttonName.empty()) lesson.target = press->buttonName;
    }
  }
  return screen;
}

using Tell = std::function<void(const Lesson&, const std::string&)>;

Handle<Button> TargetOf(const Lesson& lesson) {
  const Handle<MenuManager> menus = MenuManager::Instance;
  return menus && !lesson.target.empty() ? menus->GetNamedButton(lesson.target) : nullptr;
}

const VisibleWidget* WidgetOf(const Screen& screen, const Node& node) {
  const auto at = std::ranges::find_if(screen.widgets, [&](const VisibleWidget& w) { return w.node.Get() == &node; });
  return at == screen.widgets.end() ? nullptr : &*at;
}

// The step's words must leave its spot and its finger in sight.
void CheckPointersClear(const Lesson& lesson, const Tell& tell) {
  for (const Pointer& pointer : lesson.pointers) {
    if (Overlap(lesson.speech, pointer.rect)) tell(lesson, "covers its own " + pointer.name);
  }
}

// The coins and the clock stay in sight under every step.
void CheckCountersClear(const Screen& screen, const Lesson& lesson, const Tell& tell) {
  for (const auto& [counter, rect] : screen.counters) {
    if (Overlap(lesson.speech, rect)) tell(lesson, "covers the " + counter);
    for (const Pointer& pointer : lesson.pointers) {
      if (Overlap(pointer.rect, rect)) tell(lesson, "lays its " + pointer.name + " over the " + counter);
    }
  }
}

// What the words speak of lies clear of them and of the finger, but where the finger points into it.
void CheckSpokenOfClear(const Screen& screen, const Lesson& lesson, const Tell& tell) {
  const auto spoken = kSpokenOf.find(lesson.step->GetNode()->Name());
  if (spoken == kSpokenOf.end()) return;
  const Handle<Button> button = TargetOf(lesson);
  for (const size_t other : screen.others) {
    const VisibleWidget& widget = screen.widgets[other];
    const auto named = [&](const std::string& end) { return PathEndsIn(*widget.node, end); };
    if (std::ranges::none_of(spoken->second, named)) continue;
    const std::string name = ShortPath(*widget.node);
    if (Overlap(lesson.speech, widget.screenRect)) tell(lesson, "covers the " + name + " that its words speak of");
    for (const Rect& panel : lesson.panels) {
      if (Overlap(panel, widget.screenRect)) tell(lesson, "lays a panel over the " + name + " that its words speak of");
    }
    if (button && Within(*button->GetNode(), *widget.node)) continue;
    for (const Pointer& pointer : lesson.pointers) {
      if (pointer.name == "finger" && Overlap(pointer.rect, widget.screenRect))
        tell(lesson, "lays its finger over the " + name);
    }
  }
}

// The first shade that is drawn dimming over the widget, but for one of its own, or nothing.
const VisibleWidget* DimmedUnder(const Screen& screen, const VisibleWidget& widget) {
  const auto at = std::ranges::find_if(screen.widgets, [&](const VisibleWidget& w) { return w.node == widget.node; });
  if (at == screen.widgets.end()) return nullptr;
  for (auto over = at + 1; over != screen.widgets.end(); ++over) {
    if (!over->drawn || Within(*over->node, *widget.node) || !Dims(*over)) continue;
    if (!over->screenRect.Intersection(at->screenRect).IsEmpty()) return &*over;
  }
  return nullptr;
}

// What the words name, as the button to press or the result to look at, shows as it is: no shade dims it.
void CheckNamedUndimmed(const Screen& screen, const Lesson& lesson, const Tell& tell) {
  const auto spoken = kNamedUndimmed.find(lesson.step->GetNode()->Name());
  if (spoken == kNamedUndimmed.end()) return;
  for (const size_t other : screen.others) {
    const VisibleWidget& widget = screen.widgets[other];
    if (!widget.drawn) continue;
    if (std::ranges::none_of(spoken->second, [&](const std::string& end) { return PathEndsIn(*widget.node, end); }))
      continue;
    if (const VisibleWidget* shade = DimmedUnder(screen, widget))
      tell(lesson, "dims the " + ShortPath(*widget.node) + " that its words name under " + ShortPath(*shade->node));
  }
}

// Whether the menu that holds the node has come to rest, or the node lies in none.
bool AtRest(const Node& node) {
  for (Handle<Node> at = node.Parent(); at; at = at->Parent()) {
    if (const Handle<Menu> menu = at->GetComponent<Menu>()) return menu->LifeStep() == MenuLifeStep::Live;
  }
  return true;
}

// A spot's frame lies on the button that it stands for, once the step has faded in and the button has slid in: the
// frame finds a button that comes with the step a frame later, and follows a moving one a frame later.
void CheckFrameOnTarget(const Screen& screen, const Lesson& lesson, const Tell& tell) {
  const Handle<Button> button = TargetOf(lesson);
  if (!button || lesson.step->LifeStep() != MenuLifeStep::Live || !AtRest(*button->GetNode())) return;
  const VisibleWidget* target = WidgetOf(screen, *button->GetNode());
  if (!target || target->screenRect.IsEmpty()) return;
  for (const Pointer& pointer : lesson.pointers) {
    if (pointer.name != "spot") continue;
    const Vec2 drift = glm::abs(pointer.rect.Center() - target->screenRect.Center());
    if (drift.x > Units(kFrameDrift) || drift.y > Units(kFrameDrift))
      tell(lesson,
           Format("draws its frame {0},{1} px beside its target {2}", int(drift.x), int(drift.y), lesson.target));
  }
}

// Where a step points at a named button, that button must show as it is: no shade may be drawn over it but its own.
void CheckTargetUndimmed(const Screen& screen, const Lesson& lesson, const Tell& tell) {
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
void CheckCardsOverRows(const Screen& screen, const Lesson& lesson, const Tell& tell) {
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

// Where a node of the 3D world appears on the screen, in pixels from the bottom left; empty when any of it lies
// behind the camera.
Rect ProjectedBounds(const Node& model, const Camera& camera) {
  Rect rect{Vec2(1e9f), Vec2(-1e9f)};
  for (const Handle<Renderer> renderer : model.GetComponentsInChildren<Renderer>()) {
    const Bounds box = renderer->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 at((corner & 1 ? box.max : box.min).x, (corner & 2 ? box.max : box.min).y,
                    (corner & 4 ? box.max : box.min).z);
      const Vec3 seen = camera.WorldToScreen(at);
      if (seen.z <= 0) return {};
      rect.min = glm::min(rect.min, Vec2(seen));
      rect.max = glm::max(rect.max, Vec2(seen));
    }
  }
  return rect.IsEmpty() ? Rect{} : rect;
}

// A house of the town that a step points at lies on the screen, clear of the ticker, of the step's words and of its
// finger.
void CheckHouseInView(const Screen& screen, const Lesson& lesson, const Tell& tell) {
  const Handle<HouseFingerStep> finger = lesson.step->GetNode()->GetComponent<HouseFingerStep>();
  const Handle<Node> house = finger ? finger->PointedHouse() : nullptr;
  const Handle<Camera> camera = Camera::Main();
  if (!house || !camera) return;
  const Rect seen = ProjectedBounds(*house, *camera);
  const Rect whole{Vec2(0), engine::Screen::Size()};
  const std::string name = ShortPath(*house);
  if (seen.IsEmpty() || seen.Intersection(whole) != seen) return tell(lesson, "points at " + name + " off the screen");
  for (const Rect& ticker : screen.tickers) {
    if (Overlap(ticker, seen)) tell(lesson, "points at " + name + " under the ticker");
  }
  if (Overlap(lesson.speech, seen)) tell(lesson, "covers " + name + " that it points at");
  // The fingertip touches the house, and the hand below it lies beside the house.
  for (const Pointer& pointer : lesson.pointers) {
    const Rect hidden = pointer.rect.Intersection(seen);
    if (pointer.name != "finger" || hidden.IsEmpty()) continue;
    const float share = hidden.Width() * hidden.Height() / (seen.Width() * seen.Height());
    if (pointer.rect.Contains(seen.Center()) || share > kHiddenShare) tell(lesson, "lays its finger over " + name);
  }
}

// The pages and dialogs of the main menus that are open.
std::vector<Handle<Menu>> OpenPages() {
  std::vector<Handle<Menu>> pages;
  if (!MenuManager::Instance) return pages;
  for (const Handle<Menu> menu : MenuManager::Instance->ActiveMenus()) {
    const Handle<Node> panel = menu->GetNode()->Parent();
    if (menu->IsOpen() && panel && (panel->Name() == "pages" || panel->Name() == "dialogs")) pages.push_back(menu);
  }
  return pages;
}

// A step is drawn over no page or dialog but its own: those that were open when it was first seen, the one that holds
// the button that it points at, and those that it names as its own.
void CheckOverOwnPages(const std::vector<Handle<Menu>>& seenFirst, const Lesson& lesson, const Tell& tell) {
  const Handle<Button> button = TargetOf(lesson);
  const Handle<TutorialOwnMenus> named = lesson.step->GetNode()->GetComponent<TutorialOwnMenus>();
  for (const Handle<Menu> page : OpenPages()) {
    if (std::ranges::count(seenFirst, page) || (button && Within(*button->GetNode(), *page->GetNode()))) continue;
    if (named && std::ranges::count(named->menus, page->Name())) continue;
    tell(lesson, "is drawn over " + ShortPath(*page->GetNode()) + ", which is not its own");
  }
}

// A step's words and hand lie inside the screen, where the player sees them whole.
void CheckOnScreen(const Lesson& lesson, const Tell& tell) {
  const Rect whole{Vec2(-Units(kTolerance)), engine::Screen::Size() + Units(kTolerance)};
  if (lesson.speech.Intersection(whole) != lesson.speech) tell(lesson, "has its words cut by the edge of the screen");
  for (const Pointer& pointer : lesson.pointers) {
    if (pointer.name == "finger" && pointer.rect.Intersection(whole) != pointer.rect)
      tell(lesson, "has its finger cut by the edge of the screen");
  }
}

// No toast is drawn over a step's words.
void CheckToastsClear(const Screen& screen, const Lesson& lesson, const Tell& tell) {
  for (const Rect& toast : screen.toasts) {
    if (Overlap(toast, lesson.speech)) return tell(lesson, "has a toast drawn over its words");
  }
}

}  // namespace

std::vector<std::string> UnknownSpokenOfSteps() {
  std::set<std::string> steps;
  for (const std::string& file : DataFiles::List("Tutorial")) {
    const std::optional<std::string> text = DataFiles::ReadBytes(file + ".yaml");
    const Data lesson = text ? Data::Parse(*text, file) : Data();
    const Data* list = lesson.IsMap() ? lesson.Find("steps") : nullptr;
    if (!list) continue;
    for (const Data& step : list->Items()) {
      if (const Data* name = step.IsMap() ? step.Find("name") : nullptr) steps.insert(name->AsString());
    }
  }
  std::vector<std::string> unknown;
  for (const auto* table : {&kSpokenOf, &kNamedUndimmed}) {
    for (const auto& [step, _] : *table) {
      if (!steps.contains(step)) unknown.push_back(step);
    }
  }
  return unknown;
}

void CheckLessonPanels() {
  // Once for each step and trouble, or a script would repeat it at every line.
  static std::set<std::string> told;
  if (!Session::IsStarted()) return;
  static const bool listed = [] {
    for (const std::string& step : UnknownSpokenOfSteps())
      ReportFault("the lesson check speaks of a step " + step + " that no lesson has");
    return true;
  }();
  (void)listed;
  const Screen screen = Survey();
  // The pages that were open when each step that is up was first seen.
  static std::vector<std::pair<Handle<TutorialMenu>, std::vector<Handle<Menu>>>> pagesAtFirstSight;
  // A step that stands aside keeps what it saw first.
  std::erase_if(pagesAtFirstSight, [&](const auto& seen) { return !seen.first || !seen.first->IsOpen(); });
  const auto seenFirst = [&](const Lesson& lesson) -> const std::vector<Handle<Menu>>& {
    const auto at =
        std::ranges::find_if(pagesAtFirstSight, [&](const auto& seen) { return seen.first == lesson.step; });
    if (at != pagesAtFirstSight.end()) return at->second;
    return pagesAtFirstSight.emplace_back(lesson.step, OpenPages()).second;
  };
  for (const Lesson& lesson : screen.lessons) seenFirst(lesson);
  const Tell tell = [&](const Lesson& lesson, const std::string& what) {
    const std::string message = Format("the lesson step {0} {1}", ShortPath(*lesson.step->GetNode()), what);
    if (told.insert(message).second) ReportFault(message);
  };
  for (const Lesson& lesson : screen.lessons) {
    CheckPointersClear(lesson, tell);
    CheckCountersClear(screen, lesson, tell);
    CheckSpokenOfClear(screen, lesson, tell);
    CheckNamedUndimmed(screen, lesson, tell);
    CheckFrameOnTarget(screen, lesson, tell);
    CheckTargetUndimmed(screen, lesson, tell);
    CheckCardsOverRows(screen, lesson, tell);
    CheckHouseInView(screen, lesson, tell);
    CheckToastsClear(screen, lesson, tell);
    CheckOnScreen(lesson, tell);
    CheckOverOwnPages(seenFirst(lesson), lesson, tell);
  }
}

}  // namespace drive
