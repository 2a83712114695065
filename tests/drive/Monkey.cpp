#include "tests/drive/Monkey.h"

#include "core/fsm/FsmEntity.h"
#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/numbers/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/timing/Time.h"
#include "engine/widgets/controls/TextEntry.h"
#include "tests/drive/Gestures.h"
#include "tests/drive/Session.h"
#include "tests/drive/Target.h"
#include "ui/menu/MenuManager.h"

namespace drive {
namespace {

using namespace engine;

constexpr float kLongestSilence = 60;
constexpr float kLongestStay = 600;
constexpr size_t kRememberedSteps = 25;

// The widgets that a touch can reach now.
std::vector<VisibleWidget> ReachableWidgets() {
  std::vector<VisibleWidget> widgets = ListVisibleWidgets();
  std::erase_if(widgets, [](const VisibleWidget& widget) {
    return !(widget.tappable || widget.draggable) || !FindTouchPoint(widget);
  });
  return widgets;
}

// Which widgets are up. Texts and positions are left out, since a running clock or a pulsing mark is no response.
std::vector<Handle<Node>> ScreenContents() {
  std::vector<Handle<Node>> nodes;
  for (const VisibleWidget& widget : ListVisibleWidgets()) nodes.push_back(widget.node);
  return nodes;
}

// The open menus. When neither they nor the state of the game flow change for ten minutes, the player is caught, even
// if the widgets change: on the tabs of a shop that cannot be left, say.
std::vector<Handle<VellPackage::Menu>> OpenMenus() {
  const Handle<VellPackage::MenuManager> manager = VellPackage::MenuManager::Instance;
  return manager ? manager->ActiveMenus() : std::vector<Handle<VellPackage::Menu>>{};
}

// Has random numbers of its own, so that the game's are the same as under a script.
class Monkey {
 public:
  explicit Monkey(uint64_t seed) : random_(~seed) {}

  void Step() {
    ++steps_;
    const int faults = FaultCount();
    Act();
    Pause();
    if (FaultCount() > faults) GiveUp("the game reported a fault");
    WatchForResponse();
  }

 private:
  void Act() {
    constexpr float kBackChance = 0.08f;
    constexpr float kDragChance = 0.1f;
    constexpr float kWheelChance = 0.02f;
    if (TextEntry::IsOpen()) return Type();
    if (Chance(kBackChance)) return Back();
    if (Chance(kDragChance)) return DragSomething();
    if (Chance(kWheelChance)) return Wheel();
    const Vec2 point = PickPoint();
    Remember("tap " + Spell(point));
    Tap(point);
  }

  void Back() {
    Remember("back");
    PressBack();
  }

  void DragSomething() {
    const Vec2 from = PickPoint();
    const Vec2 to = PickPoint();
    const float seconds = random_.Range(0.05f, 0.8f);
    Remember(Format("drag {0} {1} {2:0.##}", Spell(from), Spell(to), seconds));
    Drag(from, to, seconds);
  }

  void Wheel() {
    const Vec2 point = PickPoint();
    const int notches = random_.Range(-5, 6);
    Remember(Format("wheel {0} {1}", Spell(point), notches));
    TurnWheel(point, static_cast<float>(notches));
  }

  void Type() {
    constexpr const char* kTexts[] = {"", "Otters", "한빛 소프트볼", "<b>{0}</", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    const char* text = kTexts[random_.Range(0, static_cast<int>(std::size(kTexts)))];
    Remember(Format("type \"{0}\"", text));
    Input::FeedText(text);
    Input::FeedEnter();
    DeliverInput();
  }

  // Often none, to catch screens in the middle of opening and closing.
  void Pause() {
    constexpr float kHurryChance = 0.3f;
    if (!Chance(kHurryChance)) Session::RunSeconds(random_.Range(0.1f, 1.0f));
  }

  // Mostly on a widget, else anywhere.
  Vec2 PickPoint() {
    constexpr float kAnywhereChance = 0.15f;
    const std::vector<VisibleWidget> widgets = ReachableWidgets();
    if (widgets.empty() || Chance(kAnywhereChance)) return Vec2{random_.Value(), random_.Value()} * Screen::Size();
    const VisibleWidget& widget = widgets[random_.Range(0, static_cast<int>(widgets.size()))];
    Remember("# " + ShortPath(*widget.node));
    return *FindTouchPoint(widget);
  }

  void WatchForResponse() {
    const std::string state = VellPackage::FsmEntity::ActiveStateName();
    if (state != state_) LogInfo(Format("monkey: in {0} at step {1}", state, steps_));
    std::vector<Handle<VellPackage::Menu>> menus = OpenMenus();
    if (state != state_ || menus != menus_) lastMove_ = Time::RealNow();
    state_ = state;
    menus_ = std::move(menus);
    std::vector<Handle<Node>> contents = ScreenContents();
    if (contents != contents_) lastResponse_ = Time::RealNow();
    contents_ = std::move(contents);
    if (Time::RealNow() - lastResponse_ > kLongestSilence) GiveUp("nothing on the screen has responded for a minute");
    if (Time::RealNow() - lastMove_ > kLongestStay) GiveUp("no screen has opened or closed for ten minutes");
  }

  bool Chance(float chance) { return random_.Value() < chance; }

  static std::string Spell(Vec2 point) { return Format("{0:0},{1:0}", point.x, Screen::Size().y - point.y); }

  void Remember(const std::string& line) {
    history_.push_back(line);
    if (history_.size() > kRememberedSteps) history_.erase(history_.begin());
  }

  [[noreturn]] void GiveUp(const std::string& why) const {
    throw Error(Format("{0}, in '{1}'. The monkey's last steps:\n  {2}", why, state_, Join(history_, "\n  ")));
  }

  RandomGenerator random_;
  std::vector<std::string> history_;
  std::vector<Handle<Node>> contents_;
  std::string state_;
  int steps_ = 0;
  float lastResponse_ = Time::RealNow();
  std::vector<Handle<VellPackage::Menu>> menus_;
  float lastMove_ = Time::RealNow();
};

}  // namespace

void RunMonkey(int steps) {
  Monkey monkey(Session::GetOptions().seed.value_or(0));
  // Nothing ends the loop of frames here, so a monkey that asks to quit plays on.
  for (int step = 0; step < steps; ++step) {
    try {
      monkey.Step();
    } catch (const std::exception& error) {
      throw Error(Format("step {0} of {1}: {2}", step + 1, steps, error.what()));
    }
  }
}

}  // namespace drive
