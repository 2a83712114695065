/*
 * Runs a room's crowd on two levels. People in the open house have walkers:
 * SelectDestinationAction answers a walker with its next event, PeopleToDestAction seats it at an
 * action point, PeopleEndAction frees it again and PeopleExitAction takes it out. The rest of the
 * town is only uids that OnUpdate shifts between peopleInField and the houses' lists, and such a
 * person gets a walker on entering the open house. OnManagerStart has to come first, since it sets
 * the openHouse that the limit, the night rule and the simulation read.
 */
#include "people/crowd/PeopleManagerHouse.h"

#include <algorithm>

#include "core/utility/Utility.h"
#include "engine/animation/Animator.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/PrefAdoptor.h"
#include "people/SharedControlAD.h"
#include "people/actions/FieldActionPointManager.h"
#include "people/crowd/PeopleEntityControl.h"
#include "town/TycoonState.h"
#include "town/field/Field.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

// Percent, for each house and turn.
constexpr int kSimulatedMoveChance = 30;

// Null when there is no manager, so callers need to test only the result.
Handle<FieldActionPoint> FindPoint(int uid) {
  const Handle<FieldActionPointManager> points = FieldActionPointManager::Instance();
  return points ? points->GetFieldActionPoint(uid) : nullptr;
}

void StandAt(PeopleEntityControl& walker, Handle<Node> place) {
  walker.Place(place->WorldPosition());
  walker.GetNode()->SetWorldRotation(place->WorldRotation());
}

// The earliest in peopleInField wins when several players are bound for the same house; null when
// there is none.
Ref<People> FirstPlayerBoundFor(const HouseVal& house) {
  for (const int uid : Field::Instance->peopleInField) {
    const Ref<People> person = People::GetPeople(uid);
    if (person && person->IsClubPlayer() && person->destinationID == house.uid) return person;
  }
  return nullptr;
}

}  // namespace

void PeopleManagerHouse::Describe(TypeBuilder<PeopleManagerHouse>& type) {
  type.Base<PeopleManager>();
  type.Field<&PeopleManagerHouse::houseIsHome>();
}

void PeopleManagerHouse::OnManagerStart() {
  openHouse = TycoonState::Instance->selectedHouse;
  // A room that is looked at on its own stays empty.
  if (!openHouse) return;
  isManagerStarted = true;
  RestartInterval();
  if (!People::peopleList) return;

  std::vector<int>& visitors = openHouse->peopleInHouse;
  // Counted before the loop tops the list up. With 3 visitors and a capacity of 5, startPeople is
  // 3 and two passers-by are added; from exitTick on, none are.
  startPeople = static_cast<int>(visitors.size());
  while (TickOfDay() < exitTick && std::ssize(visitors) < GetPeopleLimit()) visitors.push_back(AddPasserBy()->uid);
  for (int i = 0; i < OccupantCount(*openHouse); ++i) {
    const Ref<People> person = People::GetPeople(OccupantAt(*openHouse, i));
    if (!person) continue;
    // The destination must be set before the walker is made, because with `false` the walker
    // appears at that destination.
    person->destinationID = GetRandomDestination(person, true);
    InstancePeople(person, false);
  }
  FieldActionPointManager::Instance()->AllOwnerRelease();
  OnPeopleManagerStart.Raise();
}

void PeopleManagerHouse::OnManagerEnd() {
  PeopleManager::OnManagerEnd();
  // After another career has been loaded, the uids are other people's.
  if (!People::peopleList || Field::Instance->GetHouseVal(openHouse->uid) != openHouse) return;
  // The list is emptied before the loop, so nothing that ForgetPerson does to it can disturb the
  // iteration. Players are not in this list and keep their records.
  for (const int uid : std::exchange(openHouse->peopleInHouse, {})) ForgetPerson(uid);
}

int PeopleManagerHouse::GetPeopleLimit() const { return openHouse->Const()->peopleCapacity; }

void PeopleManagerHouse::OnTickChange(int) {
  if (!isManagerStarted || !IsAfterHours() || houseIsHome) return;
  for (const Handle<PeopleEntityControl> walker : Walkers()) {
    // Those already on their way out are skipped, so a later tick does not send them the event
    // again.
    if (walker->people->destinationID != People::kExit) walker->SendEvent("EXIT");
  }
}

// After hours begins one tick past exitTick: with exitTick 20, tick 20 still counts as open and 21
// does not. The group may stand anywhere in the house's id.
bool PeopleManagerHouse::StaysForTheNight(const People& person) const {
  return IsAfterHours() && person.IsClubPlayer() && openHouse->houseID.find(kHomeGroup) != std::string::npos;
}

bool PeopleManagerHouse::NeedsRestElsewhere(const People& person) const {
  return IsTired(person) && !openHouse->Const()->HasEffect(EffectType::RecoveryCnd);
}

// Being on the way to the same point is not enough, the other must have isInAction set. Records
// are compared, so the walker never finds itself.
bool PeopleManagerHouse::IsTakenByAnother(const PeopleEntityControl& walker) const {
  const Ref<People>& person = walker.people;
  return std::ranges::any_of(Walkers(), [&person](Handle<PeopleEntityControl> other) {
    return other->people != person && other->people->isInAction &&
           other->people->destinationID == person->destinationID;
  });
}

// The rest of the town.

void PeopleManagerHouse::OnUpdate(float, float, float currentTime, float) {
  if (!TakeTurn(currentTime)) return;
  // The base class is named because the override here gives the room's capacity, while this count
  // covers the records of the whole town. At most one passer-by joins a turn, and starts without a
  // walker.
  if (std::ssize(*People::peopleList) < PeopleManager::GetPeopleLimit())
    Field::Instance->peopleInField.push_back(AddPasserBy()->uid);
  SimulationFieldPeople();
}

void PeopleManagerHouse::SimulationFieldPeople() {
  for (const Ref<HouseVal>& house : Field::Instance->houseDatas) {
    // The open house's people leave through their walkers, so only entering is simulated for it.
    // The rolls are independent: at 30 percent each, another house passes both in about 9 turns of
    // 100.
    if (house != openHouse && IntExtension::ToCoinFlipping(kSimulatedMoveChance)) SimulateLeaving(*house);
    if (IntExtension::ToCoinFlipping(kSimulatedMoveChance)) SimulateEntering(*house);
  }
}

void PeopleManagerHouse::SimulateLeaving(HouseVal& house) {
  if (OccupantCount(house) == 0) return;
  const std::vector<int> ready = PlayersReadyToLeave(house);
  // A player who is ready goes before the random pick, which counts visitors and players together.
  // The check above keeps that pick from an empty range.
  MoveOutOfHouse(ready.empty() ? OccupantAt(house, IntExtension::PickRand(OccupantCount(house))) : ready[0], house);
}

void PeopleManagerHouse::SimulateEntering(HouseVal& house) {
  if (Field::Instance->peopleInField.empty()) return;
  const Ref<People> anyone = People::GetPeople(Utility::PickRandom(Field::Instance->peopleInField));
  Ref<People> person = FirstPlayerBoundFor(house);
  if (!person && anyone && !NeedsRestElsewhere(*anyone)) person = anyone;
  if (!person || !house.HasSpaceTo(person)) return;
  // Someone bound for a different house is left in the field, even when drawn at random and when
  // there is space.
  if (person->destinationID != People::kWander && person->destinationID != house.uid) return;
  MoveIntoHouse(*person, house);
  // The record is moved first, and only the open house needs a figure, which comes in from a start
  // point.
  if (house.uid == openHouse->uid) InstancePeople(person, true);
}

// Destinations.

int PeopleManagerHouse::GetRandomDestination(const Ref<People>& p, bool writeOwnedMark) {
  // A wanderer returns before any point is asked for, so no point is marked for that person.
  if (IntExtension::ToCoinFlipping(wanderRatio)) return People::kWander;
  return FieldActionPointManager::Instance()->GetAvailableRandomActionUID(p, writeOwnedMark);
}

bool PeopleManagerHouse::CheckDestinationIsBlocked(const Ref<People>& p, int destID) {
  if (destID <= 0) return false;
  const Handle<FieldActionPoint> point = FindPoint(destID);
  // An unknown point counts as blocked, which lets callers use the point without a null test once
  // this returned false. A person's own mark does not block.
  return !point || (point->isOwned && point->ownedPeople != p->uid) || point->isSuspended;
}

Vec3 PeopleManagerHouse::GetDestPos(const Ref<People>& people, int destinationID) {
  if (const Handle<FieldActionPoint> point = FindPoint(destinationID))
    return GetClosetPositionOfNavMesh(point->EntrancePoint()->WorldPosition());
  // A player who stays for the night gets a place in the wander area even when the destination is
  // the exit.
  const bool leaves = destinationID == People::kExit && !StaysForTheNight(*people);
  return GetClosetPositionOfNavMesh(RandomPosIn(leaves ? endPoints : wanderArea));
}

// Arrivals.

void PeopleManagerHouse::BranchFirstAllocAndAfter(Handle<PeopleEntityControl> people) {
  people->SendEvent("DEST_ACTION");
}

void PeopleManagerHouse::SelectDestinationAction(Handle<PeopleEntityControl> people) {
  constexpr float kShortestWait = 2, kLongestWait = 4;
  const int destination = people->people->destinationID;
  if (destination > 0 && !CheckDestinationIsBlocked(people->people, destination)) {
    const FieldActionPoint& point = *FindPoint(destination);
    // Half the spread lies on either side: an actionTime of 10 with a spread of 4 gives 8 to 12.
    const float spread = point.actionTimeSpread / 2;
    people->SetActionTime(Random::Range(point.actionTime - spread, point.actionTime + spread));
    return people->SendEvent("DEST_ACTION");
  }
  const std::string event = PickIdleEvent();
  if (event != "WAIT") return people->SendEvent(event);
  // Only waiting needs permission and a duration; where it is refused, the walker chooses a new
  // destination instead.
  if (!CanWait(*people)) return people->SendEvent("SELECT_DEST");
  people->SetActionTime(Random::Range(kShortestWait, kLongestWait));
  people->SendEvent("WAIT");
}

void PeopleManagerHouse::PeopleToDestAction(Handle<PeopleEntityControl> people) {
  if (people->people->destinationID <= 0) return;
  // A walker placed at the start comes here unasked, and a seat's mark can be lost under its sitter: one figure a seat.
  if (CheckDestinationIsBlocked(people->people, people->people->destinationID) || IsTakenByAnother(*people))
    return people->SendEvent("ACTION_END");
  const Handle<FieldActionPoint> point = FindPoint(people->people->destinationID);
  point->StartAction(people);
  // From here on IsTakenByAnother sees the seat as taken, and PeopleEndAction knows that there is
  // something to end.
  people->people->isInAction = true;
  StandAt(*people, point->AlignPoint());
  people->anim->Play(point->animationName, 0, point->animRandomStart ? Random::Range(0.f, point->actionTime) : 0);
}

void PeopleManagerHouse::PeopleEndAction(Handle<PeopleEntityControl> people, bool waitForNextAction) {
  People& person = *people->people;
  // One who never sat down there has nothing to end, and must not free the seat of the one who did.
  const Handle<FieldActionPoint> point = person.isInAction ? FindPoint(person.destinationID) : nullptr;
  if (point) {
    SharedControlAD& rules = *SharedControlAD::Instance;
    const Ref<Character> player = person.IsClubPlayer() ? rules.GetCharacer(person.charUID) : nullptr;
    if (player && point->consumeCond > 0) rules.ConsumeCondition(player, point->consumeCond);
    point->EndAction(people);
    StandAt(*people, point->EntrancePoint());
  }
  // Cleared only after the point was looked up, since that lookup depends on it.
  person.isInAction = false;
  // In an inactive room the seat has been freed by now, but no animation or event follows.
  if (!GetNode()->IsActive()) return;
  people->anim->Play("idle");
  if (waitForNextAction) return;
  if (NeedsRestElsewhere(person) || IntExtension::ToCoinFlipping(PrefAdoptor::Instance->ratioPeopleExitHouse))
    people->SendEvent("EXIT");
}

void PeopleManagerHouse::PeopleExitAction(Handle<PeopleEntityControl> pe) {
  if (StaysForTheNight(*pe->people)) return pe->SendEvent("WANDER");
  // The uid is read and the record moved while the walker is still there; Dismiss comes last.
  MoveOutOfHouse(pe->people->uid, *openHouse);
  Dismiss(pe);
}

}  // namespace VellPackage::Tycoon::Adoptor
