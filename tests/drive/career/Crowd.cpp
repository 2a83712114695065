/*
 * Fills the town with houses and passers-by, and finds, taps and counts the people in it. FillTown
 * and AddVisitors change the career's data without running a frame, while the commands for walkers
 * and EnterHouse step the session until something comes true and throw when it does not. Counts
 * come from two sources: the houses' own lists for those indoors, and the people manager for those
 * who walk.
 */
#include "tests/drive/career/Crowd.h"

#include <set>

#include "core/fsm/FsmEntity.h"
#include "engine/fsm/StateMachine.h"
#include "engine/render/Camera.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/widgets/WidgetListing.h"
#include "people/TycoonStateAD.h"
#include "screens/crowd/MenuPeopleFollow.h"
#include "tests/drive/Command.h"
#include "tests/drive/Gestures.h"
#include "tests/drive/Session.h"
#include "tests/drive/Target.h"

namespace drive::Career {
namespace {

// The seconds of a wait before it ends in an error.
constexpr float kPatience = 30;

// A point at which a finger reaches one of the markers of that template.
std::optional<Vec2> FindMarker(const std::string& name) { return Target(Word{name}).FindTouchPoint(); }

// `tap` would wait for the marker to stand still.
void TapWalker(const Arguments& arguments) {
  // "player" looks for "playerFollowSlot".
  const std::string marker = arguments.Text(0) + "FollowSlot";
  if (!Session::RunUntil([&] { return FindMarker(marker).has_value(); }, kPatience))
    throw Error("no such walker came into view");
  // Asks again for the point; no frame has run since the wait ended, so the marker is still where
  // it was found.
  Tap(*FindMarker(marker));
}

void TapPlace(const Arguments& arguments) {
  for (const Handle<Node> root : Scenes::Roots()) {
    // A node that is inactive or on another layer does not end the search, which goes on with the
    // next root and then with the widgets.
    if (const Handle<Node> place = root->Find(arguments.Text(0)); place && place->IsActive() && place->Layer() == 0)
      return Tap(Vec2(Camera::Main()->WorldToScreen(place->WorldPosition())));
  }
  // A widget as well, as a finger would touch its middle: a trap for what lies over it, at every size of the screen.
  for (const VisibleWidget& widget : ListVisibleWidgets()) {
    if (PathEndsIn(*widget.node, arguments.Text(0))) return Tap(widget.screenRect.Center());
  }
  throw Error("there is no such node in the world or on the screen");
}

void AwaitSelected(const Arguments& arguments) {
  const Handle<PeopleEntityControl> walker = TycoonStateAD::selectedPeople;
  const Ref<People> person = walker->people;
  const std::string& place = arguments.Text(0);
  const auto isThere = [&] {
    if (place == "acting") return person->isInAction;
    // An id that the town lacks makes FindHouse throw at the first check, not after the whole
    // wait.
    const std::vector<int>& list =
        place == "outside" ? Field::Instance->peopleInField : FindHouse(place)->playerInHouse;
    return std::ranges::count(list, person->uid) > 0;
  };
  // Kept from before the wait, so that a walker who arrives by way of another place is noticed
  // below.
  const int destination = person->destinationID;
  if (!Session::RunUntil(isThere, kPatience)) throw Error("the walker is in '" + walker->fsm->ActiveStateName() + "'");
  if (person->destinationID != destination) throw Error("the walker went somewhere else first");
}

void GiveRequest(const Arguments& arguments) {
  Ref<People> nearest;
  // In parts of the view, whose middle is (0.5, 0.5). A visitor at (0.7, 0.6) is about 0.22 away
  // and qualifies; one at (0.9, 0.5) is 0.4 away and does not.
  float nearestDistance = 0.35f;
  const auto findVisitor = [&] {
    for (const Handle<PeopleEntityControl> walker : PeopleManager::Instance->Walkers()) {
      if (walker->people->charUID != People::kPasserBy) continue;
      // Cleared before the distance is looked at, so that passers-by out of reach lose their
      // requests too.
      walker->people->reqID = 0;
      const float distance =
          glm::length(Vec2(Camera::Main()->WorldToViewport(walker->GetNode()->WorldPosition())) - 0.5f);
      if (distance > nearestDistance) continue;
      // Narrows the limit for the rest of the pass, which leaves the nearest. The wait ends with
      // the first pass that finds someone, so the distances compared are from one frame.
      nearestDistance = distance;
      nearest = walker->people;
    }
    return nearest != nullptr;
  };
  if (!Session::RunUntil(findVisitor, kPatience)) throw Error("no visitor came into view");
  nearest->reqID = arguments.Int(0);
  MenuPeopleFollow::Instance->InitFollow();
}

const CommandSet kCommands = {
    {"request NUMBER", "gives that request to the visitor nearest the screen's middle, and to nobody else",
     GiveRequest},
    {"fill-town", "builds on every free cell", [](const Arguments&) { FillTown(); }},
    {"visitors COUNT", "adds passers-by to the town",
     [](const Arguments& arguments) { AddVisitors(arguments.Int(0)); }},
    {"visit ID", "enters the first such house, past its menu",
     [](const Arguments& arguments) { EnterHouse(arguments.Text(0)); }},
    {"tap-walker KIND", "taps the marker of a player, recruit or spec (a request) as it moves", TapWalker},
    {"tap-place PATH", "taps where that node of the world or that widget is seen, whatever lies over it", TapPlace},
    {"until-sent PLACE", "waits until the selected player is acting, outside or in the house of that id",
     AwaitSelected},
};

}  // namespace

void FillTown() {
  const Field& field = *Field::Instance;
  std::set<std::pair<int, int>> taken;
  const auto take = [&taken](const HouseVal& house) {
    // A house covers its own cell and as many behind it as its area type says: type 0 takes (x, y)
    // alone, type 1 also (x, y + 1).
    for (int row = 0; row <= house.Const()->houseAreaType; ++row) taken.insert({house.pos.x, house.pos.y + row});
  };
  for (const Ref<HouseVal>& house : field.houseDatas) take(*house);
  std::vector<const House*> rows = House::list;
  // Leaves out the houses that cannot be built outright.
  std::erase_if(rows, [](const House* row) { return !row->isDirectBuildable; });

  size_t next = 0;
  for (int y = 0; y <= field.fieldSize.forward; ++y) {
    for (int x = -field.fieldSize.left; x <= field.fieldSize.right; ++x) {
      // Tries one kind after another until something stands on the cell. It leaves the cell in no
      // other way, so the list needs a kind that takes one cell, for places with no room behind
      // them.
      while (!taken.contains({x, y})) {
        // The count runs on from cell to cell, so the kinds take turns over the whole field.
        const House& row = *rows[next++ % rows.size()];
        const int lastRow = y + row.houseAreaType;
        // With 10 as the last row, a house of type 1 at y = 10 would reach 11 and is passed over.
        if (lastRow <= field.fieldSize.forward && !taken.contains({x, lastRow})) take(*PlaceHouse(row.id, {x, y}));
      }
    }
  }
}

void AddVisitors(int count) {
  for (int i = 0; i < count; ++i) {
    const auto person = MakeRef<People>(People::kPasserBy, static_cast<uint8_t>(i % 2));
    // Each person is entered in the list, under the uid in the dictionary, and by uid in the
    // field, so that a lookup from the field's list finds them.
    People::peopleList->push_back(person);
    People::peopleDict[person->uid] = person;
    Field::Instance->peopleInField.push_back(person->uid);
  }
}

Ref<HouseVal> FindHouse(const std::string& id) {
  const std::vector<int> uids = Field::Instance->GetHouseUIDList(id);
  // Has to come before front(), which needs at least one entry.
  if (uids.empty()) throw Error("the town has no " + id);
  return Field::Instance->GetHouseVal(uids.front());
}

void EnterHouse(const std::string& id) {
  constexpr float kSettlingSeconds = 1;
  TycoonState::Instance->selectedHouse = FindHouse(id);
  // The selected house and this variable are set before the state changes, so that they are in
  // place when it is entered.
  FsmEntity::currentFsm->SetVariable("houseEvent", FindHouse(id)->Const()->InteriorEventName);
  FsmEntity::currentFsm->GoToState("enterHouse");
  if (!Session::RunUntil([] { return FsmEntity::ActiveStateName() != "enterHouse"; }, kPatience))
    throw Error("the room did not load");
  Session::RunSeconds(kSettlingSeconds);
}

std::map<std::string, int64_t> CountCrowd() {
  // Every name starts at 0, so a script can ask for one even when nobody is there.
  std::map<std::string, int64_t> counts = {{"walking-players", 0}, {"walking-visitors", 0}, {"acting", 0},
                                           {"swimming", 0},        {"players-indoors", 0},  {"visitors-indoors", 0},
                                           {"players-at-home", 0}};
  for (const Ref<HouseVal>& house : Field::Instance->houseDatas) {
    counts[house->houseID == "hLiving" ? "players-at-home" : "players-indoors"] += std::ssize(house->playerInHouse);
    counts["visitors-indoors"] += std::ssize(house->peopleInHouse);
  }
  // Without a people manager there are no walkers to count, but the numbers from the houses still
  // stand.
  if (!PeopleManager::Instance) return counts;
  for (const Handle<PeopleEntityControl> walker : PeopleManager::Instance->Walkers()) {
    ++counts[walker->people->IsClubPlayer() ? "walking-players" : "walking-visitors"];
    // The flag adds 1 or 0. Someone who acts or swims is also among the walkers, so the counts do
    // not add up to the number of people.
    counts["acting"] += walker->people->isInAction;
    counts["swimming"] += walker->GetNode()->WorldPosition().y < -0.4f;
  }
  return counts;
}

}  // namespace drive::Career
