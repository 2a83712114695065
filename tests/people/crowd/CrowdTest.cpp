/*
 * Plays a scripted career and checks how people move between the town, its houses and the rooms
 * inside them. Tests boot through StartCareer, most then call EnterQuietTown, and they steer
 * people through the PeopleManager singleton that Crowd() returns. The uid lists in Field and in
 * its houses say where a person is, while walkers are the figures on screen;
 * ExpectEveryoneInOnePlace holds the two together. The week-long test runs real traffic under a
 * Watchman while Rebuild changes the houses, and the others stage one situation each.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/fsm/FsmEntity.h"
#include "engine/fsm/StateMachine.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Frame.h"
#include "engine/scene/timing/Time.h"
#include "people/TycoonStateAD.h"
#include "people/actions/FieldActionPointManager.h"
#include "people/crowd/StreetPeopleControl.h"
#include "screens/crowd/FollowSlots.h"
#include "screens/crowd/UIPlayerMoveToPosition.h"
#include "tests/drive/career/Crowd.h"
#include "tests/drive/scenes/FlowProbe.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTickControl.h"
#include "town/view/FieldManager.h"

namespace drive::Career {
namespace {

using test::Play;
using test::RunSeconds;
using test::RunUntil;

// The lines of setUp are played after "career", so they can build on a career that already exists.
void StartCareer(const std::string& setUp = "") {
  test::BootGame("start");
  Play("career\n" + setUp);
}

PeopleManager& Crowd() { return *PeopleManager::Instance; }

// The roster entry has a character's uid, while the record returned has its own. The house lists
// and FindWalker take the latter.
Ref<People> PersonOf(int rosterIndex) { return People::GetPeopleFromCharId(MyTeam().allPlayer.at(rosterIndex)->uid); }

// Takes the uid out of the field and the player lists before adding it, so that a person is not
// listed twice. A visitor has to come from the field, as peopleInHouse lists are not searched.
// Only lists change here: someone who already has a walker needs RemovePeople first, as in
// PoolTest.
void Lodge(const People& person, HouseVal& house) {
  for (const Ref<HouseVal>& other : Field::Instance->houseDatas) std::erase(other->playerInHouse, person.uid);
  std::erase(Field::Instance->peopleInField, person.uid);
  (person.IsClubPlayer() ? house.playerInHouse : house.peopleInHouse).push_back(person.uid);
}

// The clock stands, and nobody new comes.
void EnterQuietTown() {
  Play("enter-town");
  TimeTickControl::PauseTick();
  Crowd().updateInterval = 1000;
  Crowd().OnDayStart();
}

// Every record is in exactly one list, and has a walker exactly when that list's place is on the screen.
void ExpectEveryoneInOnePlace(const std::vector<int>& inSight) {
  std::vector<int> listed = Field::Instance->peopleInField, known, shown;
  for (const Ref<HouseVal>& house : Field::Instance->houseDatas) {
    listed.insert(listed.end(), house->playerInHouse.begin(), house->playerInHouse.end());
    listed.insert(listed.end(), house->peopleInHouse.begin(), house->peopleInHouse.end());
  }
  for (const Ref<People>& person : *People::peopleList) known.push_back(person->uid);
  for (const Handle<PeopleEntityControl> walker : Crowd().Walkers()) shown.push_back(walker->people->uid);
  // Order does not matter but repeats do: listed {4, 4, 7} does not match known {4, 7}, so a uid
  // in two lists fails just like one in none.
  ASSERT_TRUE(std::ranges::is_permutation(listed, known));
  ASSERT_EQ(People::peopleDict.size(), known.size());
  ASSERT_TRUE(std::ranges::is_permutation(shown, inSight));
}

// Watches the town's walkers for trespassing and for standing too long.
class Watchman {
 public:
  // Compares each walker with its sighting from the look before. The house volumes are gathered
  // anew at each call, because Rebuild moves houses between looks. A walker seen for the first
  // time starts with both times at now, so nothing is held against it yet.
  void Look() {
    constexpr float kLongestStand = 12, kTimeToStepAside = 0.5f;
    std::vector<Volume> houses;
    for (const auto box : FieldManager::Instance->houseAnchor->GetComponentsInChildren<BoxCollider>())
      houses.push_back(box->WorldVolume());
    std::map<int, Sighting> now;
    for (const Handle<PeopleEntityControl> walker : Crowd().Walkers()) {
      const Vec3 at = walker->GetNode()->WorldPosition();
      const auto last = seen_.find(walker->people->uid);
      Sighting sighting = last == seen_.end() ? Sighting{at, Time::Now(), Time::Now()} : last->second;
      if (at != sighting.at) sighting.moved = Time::Now();
      if (std::ranges::none_of(houses, [at](const Volume& house) { return house.Contains(at); }))
        sighting.clear = Time::Now();
      sighting.at = at;
      // Being inside a house at two looks running fails, except just after a rebuild. If a house
      // lands on a walker at 11.0, a look at 11.3 allows 0.5 seconds and passes; at 11.6 the
      // allowance is 0 and the walker must be out.
      ASSERT_LE(Time::Now() - sighting.clear, Time::Now() - changed < kTimeToStepAside ? kTimeToStepAside : 0)
          << "inside a house at " << at.x << ", " << at.z << " in " << walker->fsm->ActiveStateName();
      ASSERT_LT(Time::Now() - sighting.moved, kLongestStand) << "stuck in " << walker->fsm->ActiveStateName();
      now[walker->people->uid] = sighting;
    }
    // The new map replaces the old one, so whoever has left is forgotten. Someone who comes back
    // later starts afresh and is not charged for the time away.
    seen_ = std::move(now);
    LookAtTheStreet(kLongestStand);
  }

  // When a house was last put somewhere.
  float changed = 0;
  // Counts sightings, not people: one passer-by seen at ten looks adds ten. It shows that the
  // street check had something to check.
  int streetSightings = 0;

 private:
  // Position at the last look, the time it last changed and the time the walker was last outside
  // all houses. The street check does not read clear.
  struct Sighting {
    Vec3 at;
    float moved, clear;
  };

  // A passer-by on the pavement goes once it stands at its end.
  void LookAtTheStreet(float longestStand) {
    std::map<const Node*, Sighting> now;
    for (const Handle<StreetPeopleControl> walker : Scenes::FindComponents<StreetPeopleControl>()) {
      const Vec3 at = walker->GetNode()->WorldPosition();
      const auto last = street_.find(walker->GetNode());
      Sighting sighting = last == street_.end() ? Sighting{at, Time::Now(), Time::Now()} : last->second;
      if (at != sighting.at) sighting.moved = Time::Now();
      sighting.at = at;
      ASSERT_LT(Time::Now() - sighting.moved, longestStand) << "stuck on the street at " << at.x << ", " << at.z;
      now[walker->GetNode()] = sighting;
      ++streetSightings;
    }
    street_ = std::move(now);
  }

  std::map<int, Sighting> seen_;
  // Keyed by node address, which is compared but never followed, so an entry may outlast its node
  // until the next look.
  std::map<const Node*, Sighting> street_;
};

// In turn: pulls a house down, moves another into the gap, and builds where that one stood.
void Rebuild(int turn) {
  // Carries the free place from one call to the next. Turn 0 removes the house at A and leaves gap
  // = A, turn 1 moves a house from B to A and leaves gap = B, turn 2 builds at B. Counting has to
  // start at 0, since that turn fills gap before it is read.
  static HousePos gap;
  FieldManager& town = *FieldManager::Instance;
  // A copy, so that the filter below does not take houses out of the field itself.
  Field::Houses small = Field::Instance->houseDatas;
  std::erase_if(small, [](const Ref<HouseVal>& house) { return house->uid <= 2 || house->Const()->houseAreaType > 0; });
  // At least one house must be left after the filter, or the modulo divides by zero.
  const Ref<HouseVal> house = small.at(turn % small.size());
  // Read before MoveHouse can change it, because gap needs the place the house is leaving.
  const HousePos from = house->pos;
  if (turn % 3 == 2) {
    ASSERT_TRUE(town.BuildHouse("hBurger01", gap, false));
  } else {
    ASSERT_TRUE(turn % 3 == 0 ? town.RemoveHouse(house->uid, true, false) : town.MoveHouse(house, gap));
    gap = from;
  }
}

// The parameter is the number of frames in a second of game time.
class CrowdWeekTest : public testing::TestWithParam<int> {};

TEST_P(CrowdWeekTest, NobodyWalksThroughAHouseOrGetsStuck) {
  constexpr float kLookInterval = 0.1f, kRebuildInterval = 11;
  StartCareer("stage 4\nfill-town\nenter-town");
  const int end = TimeTick::Tick() + PrefTycoon::Instance->tickPerWeek;
  Watchman watchman;
  int turns = 0, visits = 0;
  PeopleManager::OnPeopleRemove.AddListener(&Crowd(), [&visits](Handle<Node> node) {
    const People& person = *node->GetComponent<PeopleEntityControl>()->people;
    // Destinations of zero or less are not houses, so there is no door to measure from.
    if (person.destinationID <= 0) return;
    const Vec3 door = FieldManager::Instance->GetHousePosition(person.destinationID) + PeopleManager::kDoorOffset;
    EXPECT_LT(glm::distance(node->WorldPosition(), door), 1) << "entered a house from afar";
    ++visits;
  });
  // A failed ASSERT in a helper leaves only that helper. HasFailure ends the week here, so one
  // fault is not reported again at each look.
  while (TimeTick::Tick() < end && !HasFailure()) {
    // Takes 6 steps at 60 frames a second and 2 at 20, about 0.1 seconds of game time either way.
    for (int frame = 0; frame < kLookInterval * GetParam(); ++frame) Frame::Step(1.f / GetParam());
    // The flow can leave the town state during the week, and is put back before the next look.
    if (FsmEntity::ActiveStateName() != "town") FsmEntity::currentFsm->GoToState("town");
    watchman.Look();
    ExpectEveryoneInOnePlace(Field::Instance->peopleInField);
    if (Time::Now() - watchman.changed < kRebuildInterval) continue;
    // Comes after the look, so walkers are first judged against the new houses at the next one,
    // when changed already holds this moment.
    Rebuild(turns++);
    watchman.changed = Time::Now();
  }
  // Without a lower bound the door check above could pass because hardly anybody went in.
  EXPECT_GT(visits, 200);
  EXPECT_GT(watchman.streetSightings, 0);
}

// At 20 frames a second one step lasts three times as long as at 60, so a walker covers more
// ground between two checks of its way.
INSTANTIATE_TEST_SUITE_P(FramesASecond, CrowdWeekTest, testing::Values(60, 20));

TEST(CrowdTest, WhoGoesWhere) {
  StartCareer("house hGym01 1 0\nhouse hBurger01 -1 0\nvisitors 1");
  EnterQuietTown();
  const Ref<People> player = PersonOf(0), visitor = People::peopleList->back();
  // Collects the distinct results of 300 random draws. A destination that is possible but very
  // rare could still be missed, so the tests ask only for likely ones.
  const auto choices = [](const Ref<People>& person) {
    std::set<int> uids;
    for (int i = 0; i < 300; ++i) uids.insert(Crowd().GetRandomDestination(person, false));
    return uids;
  };
  const Ref<HouseVal> gym = FindHouse("hGym");
  Play("condition 1000");
  EXPECT_TRUE(choices(player).contains(gym->uid));
  EXPECT_TRUE(choices(player).contains(People::kWander));
  Play("condition 0");
  // A player with no condition left is sent only to houses that restore it, so wandering is out
  // too.
  for (const int uid : choices(player))
    EXPECT_TRUE(Field::Instance->GetHouseVal(uid)->Const()->HasEffect(EffectType::RecoveryCnd));

  // Fills the house with zeros up to its limit, since the count is what matters here. The visitor
  // is still let in, because players and visitors are counted in separate lists.
  gym->playerInHouse.assign(gym->Const()->playerCapacity, 0);
  EXPECT_TRUE(Crowd().CheckDestinationIsBlocked(player, gym->uid));
  EXPECT_FALSE(Crowd().CheckDestinationIsBlocked(visitor, gym->uid));
  player->ignoreBlockByCapacity = true;
  EXPECT_FALSE(Crowd().CheckDestinationIsBlocked(player, gym->uid));
  // The flag set above lifts the capacity limit only; a house uid that does not exist stays
  // blocked.
  EXPECT_TRUE(Crowd().CheckDestinationIsBlocked(player, 999));

  EXPECT_GT(choices(visitor).size(), 1u);
  visitor->charUID = People::kRecruit;
  EXPECT_EQ(choices(visitor), std::set{People::kWander});
}

TEST(CrowdTest, AfterHoursOnlyPlayersAtHomeStayIndoors) {
  StartCareer("house hGym01 1 0\nvisitors 1");
  const Ref<People> athlete = PersonOf(0), guest = People::peopleList->back();
  // Both are lodged before the town is entered, so they start indoors and without walkers.
  Lodge(*athlete, *FindHouse("hGym"));
  Lodge(*guest, *FindHouse("hLiving"));
  EnterQuietTown();
  // One tick past exitTick is after hours; the end of the test shows that exitTick itself is not.
  TimeTick::SetTick(Crowd().exitTick + 1);
  const std::vector<int> outBefore = Field::Instance->peopleInField;
  PeopleManager::PauseManger();
  Crowd().OnTickChange(0);
  // While the manager is paused, a tick sends nobody out, even after hours.
  EXPECT_EQ(Field::Instance->peopleInField, outBefore);

  PeopleManager::ResumeManger();
  Crowd().OnTickChange(0);
  EXPECT_EQ(athlete->destinationID, People::kExit);
  EXPECT_EQ(guest->destinationID, People::kExit);
  ASSERT_TRUE(RunUntil([] { return Crowd().Walkers().empty(); }, 20));
  // A visitor's record goes once they have left, while the athlete's comes back to hLiving and
  // makes its players ten again.
  EXPECT_FALSE(People::GetPeople(guest->uid));
  EXPECT_EQ(FindHouse("hLiving")->playerInHouse.size(), 10u);

  TimeTick::SetTick(Crowd().exitTick);
  Crowd().OnTickChange(0);
  // On exitTick itself players may still go out, so the athlete gets a walker at once.
  EXPECT_TRUE(Crowd().FindWalker(athlete->uid));
}

TEST(CrowdTest, NewcomersStopAtTheLimitAndNeverShareAUid) {
  StartCareer();
  EnterQuietTown();
  // Winds the counter back, so that new numbers can run into those already given out.
  People::lastUID = 0;
  // With no wait between arrivals, one second is enough to reach the limit.
  Crowd().updateInterval = 0;
  Crowd().OnDayStart();
  RunSeconds(1);
  // One visitor for each slot of the field besides the ten players: with 30 slots, 40 records.
  EXPECT_EQ(std::ssize(*People::peopleList), Field::Instance->fieldSize.GetSlotCount() + 10);
  ExpectEveryoneInOnePlace(Field::Instance->peopleInField);
}

TEST(CrowdTest, TheBusWaitsForTheLastPlayerWhateverHappensToThem) {
  StartCareer();
  EnterQuietTown();
  // Set up before anyone is sent, so that an early event would be caught as well.
  FlowProbe flow({"PORTAL_COMPLETE"});
  Crowd().PeopleGotoPortalPoint({PersonOf(0), PersonOf(1), PersonOf(2)});
  EXPECT_EQ(Crowd().ToPortalPeopleCount(), 3);
  // One of the three is paused and another removed on the way. Both still have to be counted off,
  // or the event would never come.
  Crowd().FindWalker(PersonOf(0)->uid)->SendEvent("PAUSE");
  Crowd().RemovePeople(PersonOf(1)->uid);
  RunSeconds(0.9f);
  EXPECT_EQ(flow.Take(), "");
  RunSeconds(2);
  EXPECT_EQ(flow.Take(), "PORTAL_COMPLETE");
  EXPECT_EQ(Crowd().ToPortalPeopleCount(), 0);
}

TEST(CrowdTest, ASignedRecruitWalksOnAsAPlayerUnderAPlayersMarker) {
  StartCareer("visitors 1");
  const Ref<People> recruit = People::peopleList->back();
  recruit->charUID = People::kRecruit;
  EnterQuietTown();
  ASSERT_EQ(Scenes::FindComponents<UIRecruitFollowSlot>().size(), 1u);
  const size_t playerMarkers = Scenes::FindComponents<UIPlayerFollowSlot>().size();
  // Copied before the signing, to compare with the walker that is looked up again afterwards.
  const Vec3 place = Crowd().FindWalker(recruit->uid)->GetNode()->WorldPosition();
  {
    const FlowProbe flow({"INSTANCE_RECRUIT"});
    SharedControlSB::PeopleRecruit(recruit, Crowd().FindWalker(recruit->uid));
  }
  SharedControlSB::RecruitPeopleFromField();
  EXPECT_LT(glm::distance(Crowd().FindWalker(recruit->uid)->GetNode()->WorldPosition(), place), 0.1);
  // The markers are counted after two frames, not straight after the signing.
  test::RunFrames(2);
  EXPECT_TRUE(Scenes::FindComponents<UIRecruitFollowSlot>().empty());
  EXPECT_EQ(Scenes::FindComponents<UIPlayerFollowSlot>().size(), playerMarkers + 1);
  ExpectEveryoneInOnePlace(Field::Instance->peopleInField);
}

// Sends someone who is out in the town off to the gym, and tells where the walker stood when the player went in.
class GymVisit {
 public:
  GymVisit() : gym(FindHouse("hGym")), person(Crowd().Walkers().at(0)->people) {
    // The listener outlives the visit.
    PeopleManager::OnPeopleRemove.AddListener(&Crowd(), [person = person, at = wentInAt](Handle<Node> node) {
      // Keeps the position at the moment of removal, which is when the walker goes into the house.
      if (node->GetComponent<PeopleEntityControl>()->people == person) *at = node->WorldPosition();
    });
    person->destinationID = gym->uid;
    // Without this a full gym would be closed to a club player.
    person->ignoreBlockByCapacity = true;
    Crowd().FindWalker(person->uid)->fsm->GoToState("setOff");
  }

  // Looks through the visitors' list only, so the person must not be a club player; Lodge shows
  // that those are listed in playerInHouse.
  bool IsIn() const { return std::ranges::find(gym->peopleInHouse, person->uid) != gym->peopleInHouse.end(); }
  // Measures to the door where the gym stands now, not where it stood when the walker set off. Ask
  // only after IsIn, as the position is the origin until then.
  float FromDoor() const {
    return glm::distance(*wentInAt, FieldManager::Instance->GetHousePosition(gym->uid) + PeopleManager::kDoorOffset);
  }

  Ref<HouseVal> gym;
  Ref<People> person;
  // Shared with the listener, which has its own copy of the pointer. A later removal of the same
  // person can then still write to it after the visit is gone.
  std::shared_ptr<Vec3> wentInAt = std::make_shared<Vec3>(0);
};

TEST(CrowdTest, AVisitorFollowsAHouseThatMovedOnceAndGoesInWhereItStopped) {
  StartCareer("house hGym01 1 0\nvisitors 2");
  EnterQuietTown();
  {
    GymVisit visit;
    // Gives the walker time to set off for the old place, so the move catches them on the way.
    RunSeconds(0.2f);
    ASSERT_TRUE(FieldManager::Instance->MoveHouse(visit.gym, {-1, 0}));
    ASSERT_TRUE(RunUntil([&] { return visit.IsIn(); }, 30));
    EXPECT_LT(visit.FromDoor(), 1);
  }
  // Walls all round the door: the walker stops outside them.
  const Vec3 door = FieldManager::Instance->GetHousePosition(FindHouse("hGym")->uid) + PeopleManager::kDoorOffset;
  const Handle<Node> walls = test::Spawn(
      "children: [{position: [0, 1, 2.5], BoxCollider: {size: [5.4, 2, 0.4]}}, "
      "{position: [0, 1, -2.5], BoxCollider: {size: [5.4, 2, 0.4]}}, "
      "{position: [2.5, 1, 0], BoxCollider: {size: [0.4, 2, 5.4]}}, "
      "{position: [-2.5, 1, 0], BoxCollider: {size: [0.4, 2, 5.4]}}]");
  // Hung under houseAnchor, where the houses' own colliders are. Each wall is 0.4 thick around
  // 2.5, so it spans 2.3 to 2.7 from the door, and the length of 5.4 closes the corners.
  walls->SetParent(FieldManager::Instance->houseAnchor, false);
  walls->SetWorldPosition({door.x, 0, door.z});
  RunSeconds(1);
  GymVisit visit;
  ASSERT_TRUE(RunUntil([&] { return visit.IsIn(); }, 30));
  // The outer faces are 2.7 from the door, so a walker stopped outside passes, while one that
  // reached the door would measure about 0.
  EXPECT_GT(visit.FromDoor(), 2.5f);
}

class PoolTest : public testing::Test {
 protected:
  // The two players lose their town walkers before they are lodged, and both are in the pool
  // before the room opens, so they appear inside it.
  void SetUp() override {
    StartCareer("condition 1000\nhouse hSwim01 1 0");
    EnterQuietTown();
    pool = FindHouse("hSwim");
    Crowd().RemovePeople(PersonOf(0)->uid);
    Crowd().RemovePeople(PersonOf(1)->uid);
    Lodge(*PersonOf(0), *pool);
    Lodge(*PersonOf(1), *pool);
    EnterHouse("hSwim");
  }

  // Through the move screen.
  static void Send(const Ref<People>& person, Handle<FieldActionPoint> point) {
    TycoonStateAD::selectedPeople = Crowd().FindWalker(person->uid);
    SharedControlAD::PauseSelectedPeople();
    FsmEntity::currentFsm->GoToState("peopleMove");
    // Looked up after the state change, because the picker belongs to the move screen.
    const Handle<UIPlayerMoveToPosition> picker = Scenes::FindComponent<UIPlayerMoveToPosition>();
    picker->TouchOnFieldActionPoint(point);
    picker->OnButtonGo();
  }

  Ref<HouseVal> pool;
};

TEST_F(PoolTest, APlayerWhoIsSentTakesThePointOver) {
  const Handle<FieldActionPoint> lane = Scenes::FindNode("lane1")->GetComponent<FieldActionPoint>();
  // Long enough that the first player cannot finish during the test, so the point is freed only by
  // the takeover.
  lane->actionTime = 100;
  const Ref<People> first = PersonOf(0), second = PersonOf(1);
  Send(first, lane);
  ASSERT_TRUE(RunUntil([&] { return first->isInAction; }, 15));
  const int rested = MyTeam().allPlayer[0]->stats->currentCondition;
  Send(second, lane);
  EXPECT_FALSE(first->isInAction);
  // An action that is cut short is still charged, once: with a condition of 500 and a cost of 20,
  // 480 is left.
  EXPECT_EQ(MyTeam().allPlayer[0]->stats->currentCondition, rested - lane->consumeCond);
  // The point changes hands on sending, before the second player has arrived.
  EXPECT_EQ(lane->ownedPeople, second->uid);
  ASSERT_TRUE(RunUntil([&] { return second->isInAction; }, 15));
  EXPECT_EQ(second->destinationID, lane->uid);
}

TEST_F(PoolTest, ThePointMarkersStartOutOfSight) {
  TycoonStateAD::selectedPeople = Crowd().FindWalker(PersonOf(0)->uid);
  SharedControlAD::PauseSelectedPeople();
  FsmEntity::currentFsm->GoToState("peopleMove");
  const Handle<UIPlayerMoveToPosition> picker = Scenes::FindComponent<UIPlayerMoveToPosition>();
  picker->Init();
  const std::vector<Handle<Node>> markers = picker->actionPointMarkAnchor->Children();
  ASSERT_FALSE(markers.empty());
  // Init parks the markers at (1000, 0), and the first frame after it puts them in place.
  for (const Handle<Node> marker : markers) EXPECT_EQ(marker->AnchoredPosition(), Vec2(1000, 0));
  test::RunFrames(1);
  EXPECT_NE(markers.back()->AnchoredPosition(), Vec2(1000, 0));
}

TEST_F(PoolTest, AMarkerLastsAsLongAsItsWalker) {
  const Handle<PeopleEntityControl> walker = Crowd().FindWalker(PersonOf(0)->uid);
  // The search includes inactive markers, so one that is merely hidden with its walker still
  // counts.
  const auto markersOf = [&] {
    size_t count = 0;
    for (const Handle<UIPlayerFollowSlot> marker : Scenes::FindComponents<UIPlayerFollowSlot>(true))
      count += marker->followTarget == walker->GetNode();
    return count;
  };
  ASSERT_EQ(markersOf(), 1u);
  walker->GetNode()->SetActive(false);
  test::RunFrames(2);
  EXPECT_EQ(markersOf(), 1u);
  walker->GetNode()->SetActive(true);
  const size_t markers = Scenes::FindComponents<UIPlayerFollowSlot>().size();
  Crowd().RemovePeople(walker->people->uid);
  EXPECT_EQ(markersOf(), 0u);
  // The event is raised a second time for the same node. The total must still be down by just one,
  // so a repeat does not take someone else's marker.
  PeopleManager::OnPeopleRemove.Raise(walker->GetNode());
  EXPECT_EQ(Scenes::FindComponents<UIPlayerFollowSlot>().size(), markers - 1);
}

TEST_F(PoolTest, APointIsNotKeptForAPlayerWhoNeverComes) {
  const Handle<FieldActionPoint> lane = Scenes::FindNode("lane1")->GetComponent<FieldActionPoint>();
  Send(PersonOf(0), lane);
  // The second order comes before a frame has run. It must release the lane, or the point would
  // stay taken with nobody on the way.
  Send(PersonOf(0), Scenes::FindNode("warmUp")->GetComponent<FieldActionPoint>());
  EXPECT_FALSE(lane->isOwned);
}

TEST_F(PoolTest, TheTownLivesOnBehindTheRoomAndItsVisitorsGoWithIt) {
  EXPECT_EQ(std::ssize(pool->peopleInHouse), pool->Const()->peopleCapacity);
  for (int second = 0; second < 25 && !HasFailure(); ++second) {
    RunSeconds(1);
    std::vector<int> inside = pool->playerInHouse;
    inside.insert(inside.end(), pool->peopleInHouse.begin(), pool->peopleInHouse.end());
    // Inside a room the walkers on screen are the pool's occupants, while the field's people stay
    // on record without any.
    ExpectEveryoneInOnePlace(inside);
  }
  // Two of the ten players are in the pool, so eight would be left at home if the town had stood
  // still.
  EXPECT_LT(FindHouse("hLiving")->playerInHouse.size(), 8u);
  // A copy, since leaving the room removes these visitors and their records.
  const std::vector<int> visitors = pool->peopleInHouse;
  // Marks everyone as busy by hand, so the check below shows that leaving the room clears the flag
  // for those who walk in town.
  for (const Ref<People>& person : *People::peopleList) person->isInAction = true;
  Play("send EXIT\nuntil-state town\nwait 0.2");
  for (const int uid : visitors) EXPECT_FALSE(People::GetPeople(uid));
  for (const Handle<PeopleEntityControl> walker : Crowd().Walkers()) EXPECT_FALSE(walker->people->isInAction);
  ExpectEveryoneInOnePlace(Field::Instance->peopleInField);
}

TEST_F(PoolTest, WadingInSplashesOnce) {
  // The others stand still and no newcomers arrive, so a splash can come only from the one walker
  // moved below.
  for (const Handle<PeopleEntityControl> walker : Crowd().Walkers()) walker->SendEvent("PAUSE");
  Crowd().updateInterval = 1000;
  Crowd().OnDayStart();
  RunSeconds(1.5f);
  const Handle<PeopleEntityControl> walker = Crowd().Walkers().front();
  walker->Place({5, 0.5f, 0});
  walker->MovetToPos({-2, -0.6f, 0});
  std::set<const Node*> splashes;
  // The comma makes the condition false each time, so all 4 seconds run. One splash seen over many
  // frames is stored once, and frames without one add a null, which is erased before counting.
  RunUntil([&] { return splashes.insert(Scenes::FindNode("fx-water(Clone)").Get()), false; }, 4);
  splashes.erase(nullptr);
  EXPECT_EQ(splashes.size(), 1u);
}

TEST(RoomTest, EveryActionPointCanBeReachedFromTheDoor) {
  test::BootGame();
  std::set<std::string> rooms;
  // Several houses can share a room, and the set loads it once.
  for (const House* row : House::list) rooms.insert(row->interiorSceneName);
  for (const std::string& room : rooms) {
    if (!Scenes::Exists(room)) continue;
    Scenes::Load(room);
    const NavMesh& mesh = NavSurface::Current()->Mesh();
    // Read after the room is loaded, as the start points are those of the current scene.
    const Vec3 door = Crowd().startPoints.at(0)->WorldBounds().Center();
    int exits = 0;
    for (const Handle<FieldActionPoint> point : Scenes::FindComponents<FieldActionPoint>()) {
      exits += point->Name() == "exit";
      for (const Handle<Node> entrance : point->entransPoint) {
        const Vec3 goal = entrance->WorldPosition();
        const NavPath path = mesh.FindPath(door, goal);
        // A complete path may still end a little beside the goal, hence the 0.6. The corners are
        // read only when the path is complete.
        EXPECT_TRUE(path.status == PathStatus::Complete && glm::distance(path.corners.back(), goal) < 0.6f)
            << entrance->Path() << " at " << goal.x << ", " << goal.z;
      }
    }
    EXPECT_EQ(exits, 1) << room;
  }
}

}  // namespace
}  // namespace drive::Career
