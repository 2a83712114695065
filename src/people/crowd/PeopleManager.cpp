/*
 * Runs the crowd of the town: it makes people, shows those outdoors as walkers, moves them in and
 * out of houses and picks where they go. A person outdoors has their uid in peopleInField, and one
 * indoors has it in a list of that house; MoveIntoHouse and MoveOutOfHouse carry it from one to
 * the other. OnUpdate brings newcomers, OnTickChange lets occupants out, and walkers call back for
 * destinations and arrivals. The clock handlers do nothing until OnManagerStart has run.
 */
#include "people/crowd/PeopleManager.h"

#include <algorithm>

#include "core/utility/TransformExtension.h"
#include "core/utility/Utility.h"
#include "engine/base/numbers/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "people/PrefAdoptor.h"
#include "people/SharedControlAD.h"
#include "people/crowd/PeopleEntityControl.h"
#include "people/figures/PlayerEntityOutfit.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTick.h"
#include "town/clock/TimeTickControl.h"
#include "town/field/Field.h"
#include "town/view/FieldManager.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

// The first house of every career, which cannot be removed.
constexpr int kLobbyUID = 1;

int DrawKindOfNewcomer() {
  const PrefAdoptor& pref = *PrefAdoptor::Instance;
  if (!IntExtension::ToCoinFlipping(pref.ratioRecruitPeople)) return People::kPasserBy;
  const int retired = SharedControlAD::Instance->GetRetirementPeopleFromTeam();
  const auto isFormer = [](const Ref<People>& person) { return person->charUID == People::kFormerPlayer; };
  // A former player returns only while fewer of them are listed than have retired: with 2 retired
  // and 2 already in the list, the newcomer is a recruit.
  const bool returns = retired > 0 && IntExtension::ToCoinFlipping(pref.ratioRecruitRetirePeople) &&
                       std::ranges::count_if(*People::peopleList, isFormer) < retired;
  return returns ? People::kFormerPlayer : People::kRecruit;
}

// Weight i belongs to house i, so the drawn index fits both lists. The houses must not be empty.
template <class Weigh>
int PickHouse(const Field::Houses& houses, Weigh weigh) {
  std::vector<int> weights;
  for (const Ref<HouseVal>& house : houses) weights.push_back(weigh(house->Const()));
  return houses[Utility::GetRandSelect(weights)]->uid;
}

// Any part of houseID may match. The empty exception needs its own test, since find would report
// it in every string.
bool IsExcepted(const HouseVal& house, const std::string& exception) {
  return !exception.empty() && house.houseID.find(exception) != std::string::npos;
}

}  // namespace

void PeopleManager::Describe(TypeBuilder<PeopleManager>& type) {
  using T = PeopleManager;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::startWithEnable, &T::startPoints, &T::endPoints, &T::wanderArea, &T::wanderRatio, &T::peopleAnchor,
              &T::updateInterval, &T::exitTick>();
  type.OptionalFields<&T::fieldPortalPoint>();
  type.Methods<&T::StartPeopleManager, &T::PauseManger, &T::ResumeManger>();
}

// Starting and stopping.

void PeopleManager::StartPeopleManager() {
  if (Instance) Instance->OnManagerStart();
}

void PeopleManager::DoOnEnable() {
  constexpr float kStartDelay = 0.1f;
  RestartInterval();
  TimeTickControl::OnTickChange.AddListener(this, &PeopleManager::OnTickChange);
  TimeTickControl::OnDayStart.AddListener(this, &PeopleManager::OnDayStart);
  People::OnDismissed.AddListener(this, &PeopleManager::RemovePeople);
  People::OnRecruited.AddListener(this, &PeopleManager::OverwritePeopleToPlayer);
  if (startWithEnable) CallAfter(kStartDelay, [this] { OnManagerStart(); });
}

void PeopleManager::DoOnDisable() {
  CancelDelayedCalls();
  DespawnWalkers();
  TimeTickControl::OnTickChange.RemoveListenersOf(this);
  TimeTickControl::OnDayStart.RemoveListenersOf(this);
  People::OnDismissed.RemoveListenersOf(this);
  People::OnRecruited.RemoveListenersOf(this);
  if (isManagerStarted) OnManagerEnd();
}

void PeopleManager::OnManagerStart() {
  isManagerStarted = true;
  peopleManagerPaused = false;
  RestartInterval();
  if (!People::peopleList) return;
  // A copy is walked because bringing out a walker sends it an event, and a walker that enters a
  // house erases its uid from peopleInField.
  for (const int uid : std::vector(Field::Instance->peopleInField)) {
    // A player who was called to the bus before the start is out already.
    const Ref<People> person = People::GetPeople(uid);
    if (person && !FindWalker(uid)) InstancePeople(person, false);
  }
  OnPeopleManagerStart.Raise();
}

void PeopleManager::OnManagerEnd() {
  OnPeopleManagerEnd.Raise();
  DespawnWalkers();
}

// The clock.

int PeopleManager::TickOfDay() { return TimeTick::GetTickOfDay(TimeTick::Tick()); }

void PeopleManager::RestartInterval() { nextUpdateTime = Time::Now() + updateInterval; }

bool PeopleManager::TakeTurn(float currentTime) {
  if (!isManagerStarted || !People::peopleList || currentTime <= nextUpdateTime || IsAfterHours()) return false;
  // The next turn counts from now, not from the time that was due: with an interval of 2, a turn
  // due at 10 but taken at 10.3 puts the next at 12.3, so a long frame brings one newcomer and not
  // several.
  nextUpdateTime = currentTime + updateInterval;
  return true;
}

// Everyone in peopleList counts against this, occupants and players included; a field of 20 slots
// allows 30 people.
int PeopleManager::GetPeopleLimit() const {
  constexpr int kBeyondOneACell = 10;
  return Field::Instance->fieldSize.GetSlotCount() + kBeyondOneACell;
}

void PeopleManager::OnUpdate(float, float, float currentTime, float) {
  if (!TakeTurn(currentTime) || std::ssize(*People::peopleList) >= GetPeopleLimit()) return;
  const Ref<People> person = AddPasserBy();
  person->charUID = DrawKindOfNewcomer();
  Field::Instance->peopleInField.push_back(person->uid);
  InstancePeople(person, true);
}

void PeopleManager::OnDayStart() {
  if (!isManagerStarted) return;
  RestartInterval();
  LodgePlayers(false);
}

void PeopleManager::OnDayStartOld() {
  if (!isManagerStarted) return;
  RestartInterval();
  Field::Instance->peopleInField.clear();
  LodgePlayers(true);
}

// Homes are filled in rotation: with 5 players and 2 homes, players 0, 2 and 4 get the first, 1
// and 3 the second. Unless evenIfLodged is set, a player who has a record is passed over wherever
// that person is, yet still uses up a turn in the rotation.
void PeopleManager::LodgePlayers(bool evenIfLodged) {
  SharedControlAD& rules = *SharedControlAD::Instance;
  const Field::Houses& homes = Field::Instance->GetHouseGroupList(kHomeGroup);
  if (homes.empty()) return;
  for (int i = 0; i < rules.GetMyCharacterCount(); ++i) {
    const Ref<Character> player = rules.GetMyCharacterOf(i);
    if (evenIfLodged || !People::GetPeopleFromCharId(player->uid))
      MoveIntoHouse(*AddPerson(player->uid, player->appearance->genderType), *homes[i % homes.size()]);
  }
}

void PeopleManager::OnDayEnd() {
  if (!isManagerStarted) return;
  People::peopleList->clear();
  People::peopleDict.clear();
  Field::Instance->peopleInField.clear();
  // Houses hold only uids, so their lists have to be emptied together with the records they refer
  // to.
  for (const Ref<HouseVal>& house : Field::Instance->houseDatas) {
    house->peopleInHouse.clear();
    house->playerInHouse.clear();
  }
  DespawnWalkers();
}

void PeopleManager::OnTickChange(int) {
  constexpr int kLeavingChancePerOccupant = 5;
  if (!isManagerStarted || peopleManagerPaused) return;
  if (IsAfterHours()) return SendEveryoneHome();
  for (const Ref<HouseVal>& house : Field::Instance->houseDatas) {
    const std::vector<int> ready = PlayersReadyToLeave(*house);
    for (const int uid : ready) PutOutside(uid, *house);
    // Each occupant adds 5 to the chance, so 4 occupants give 20. Players marked as leaving go
    // first, and a house that had one draws no other in this tick.
    if (ready.empty() && IntExtension::ToCoinFlipping(kLeavingChancePerOccupant * OccupantCount(*house)))
      PeopleRandomOutFromHouse(house);
  }
}

void PeopleManager::SendEveryoneHome() {
  // Houses are emptied before the walkers are gathered, so those just put outside can get the
  // event too. Players who are in a home stay there.
  for (const Ref<HouseVal>& house : Field::Instance->houseDatas) PeopleAllOutFromHouse(house, kHomeGroup);
  for (const Handle<PeopleEntityControl> walker : Walkers()) {
    if (walker->people->destinationID >= 0) walker->SendEvent("EXIT");
  }
}

// Records and where they are.

Ref<People> PeopleManager::AddPerson(int charUID, uint8_t genderType) {
  const auto person = MakeRef<People>(charUID, genderType);
  People::peopleList->push_back(person);
  // If the uid is taken, the counter is moved past all listed ones and a new uid is drawn. The
  // dictionary is written last, under the final uid, so that no other person's entry is replaced.
  if (People::peopleDict.contains(person->uid)) {
    People::RecheckAndAssignUID();
    person->uid = People::MakeUID();
  }
  return People::peopleDict[person->uid] = person;
}

Ref<People> PeopleManager::AddPasserBy() {
  constexpr int kGenders = 2;
  return AddPerson(People::kPasserBy, static_cast<uint8_t>(IntExtension::PickRand(kGenders)));
}

void PeopleManager::ForgetPerson(int uid) {
  // The list entry is found through peopleDict, so the dictionary has to be erased second.
  std::erase(*People::peopleList, People::GetPeople(uid));
  People::peopleDict.erase(uid);
}

bool PeopleManager::IsTired(const People& person) {
  SharedControlAD& rules = *SharedControlAD::Instance;
  return person.IsClubPlayer() && rules.GetCondition(rules.GetCharacer(person.charUID)) < rules.GetActRequireCond();
}

int PeopleManager::OccupantCount(const HouseVal& house) {
  return static_cast<int>(house.peopleInHouse.size() + house.playerInHouse.size());
}

// Visitors are counted first, then players: with 3 visitors, index 4 is the second player.
int PeopleManager::OccupantAt(const HouseVal& house, int index) {
  const int visitors = static_cast<int>(house.peopleInHouse.size());
  return index < visitors ? house.peopleInHouse.at(index) : house.playerInHouse.at(index - visitors);
}

// kExit on the record of a player indoors means that they are to come out; PutOutside replaces it
// with the house's uid. The uids are gathered in a list of their own because PutOutside erases
// from playerInHouse.
std::vector<int> PeopleManager::PlayersReadyToLeave(const HouseVal& house) {
  std::vector<int> ready;
  for (const int uid : house.playerInHouse) {
    const Ref<People> person = People::GetPeople(uid);
    if (person && person->destinationID == People::kExit) ready.push_back(uid);
  }
  return ready;
}

// The house's list is chosen by charUID as it is now. Someone who was not in the field, such as a
// player just lodged, is simply added.
void PeopleManager::MoveIntoHouse(const People& person, HouseVal& house) {
  std::erase(Field::Instance->peopleInField, person.uid);
  (person.IsClubPlayer() ? house.playerInHouse : house.peopleInHouse).push_back(person.uid);
}

void PeopleManager::MoveOutOfHouse(int uid, HouseVal& house) {
  // Both lists are searched, so this also works for a uid whose record is gone; such a uid is
  // dropped and does not join the field.
  std::erase(house.playerInHouse, uid);
  std::erase(house.peopleInHouse, uid);
  if (People::GetPeople(uid)) Field::Instance->peopleInField.push_back(uid);
}

void PeopleManager::PutOutside(int uid, HouseVal& house) {
  MoveOutOfHouse(uid, house);
  if (const Ref<People> person = People::GetPeople(uid)) {
    // InstancePeople places the walker by destinationID, so the house's own uid makes it appear at
    // that door.
    person->destinationID = house.uid;
    InstancePeople(person, false);
  }
}

void PeopleManager::PeopleOutFromHouse(const Ref<HouseVal>& houseVal, int index) {
  if (OccupantCount(*houseVal) > 0) PutOutside(OccupantAt(*houseVal, index), *houseVal);
}

void PeopleManager::PeopleRandomOutFromHouse(const Ref<HouseVal>& houseVal) {
  PeopleOutFromHouse(houseVal, IntExtension::PickRand(OccupantCount(*houseVal)));
}

void PeopleManager::PeopleAllOutFromHouse(const Ref<HouseVal>& houseVal, const std::string& exceptHouseOfPlayer,
                                          const std::string& exceptHouseOfPeople) {
  HouseVal& house = *houseVal;
  // PutOutside erases a uid even when it has no record, so a stale one cannot keep the loop going.
  while (!IsExcepted(house, exceptHouseOfPlayer) && !house.playerInHouse.empty())
    PutOutside(house.playerInHouse.back(), house);
  while (!IsExcepted(house, exceptHouseOfPeople) && !house.peopleInHouse.empty())
    PutOutside(house.peopleInHouse.back(), house);
}

// Walkers.

std::vector<Handle<PeopleEntityControl>> PeopleManager::Walkers() const {
  std::vector<Handle<PeopleEntityControl>> walkers;
  for (const Handle<Node> child : peopleAnchor->Children()) {
    const Handle<PeopleEntityControl> walker = child->GetComponent<PeopleEntityControl>();
    if (walker && child->IsActiveSelf()) walkers.push_back(walker);
  }
  return walkers;
}

Handle<PeopleEntityControl> PeopleManager::FindWalker(int uid) const {
  for (const Handle<PeopleEntityControl> walker : Walkers()) {
    if (walker->people->uid == uid) return walker;
  }
  return nullptr;
}

// Without a player the figure comes from the crowd's prefabs. The walker is bound to its person
// here but neither placed nor started; the caller has to do both, placing it first.
Handle<PeopleEntityControl> PeopleManager::SpawnWalker(const Ref<People>& person, const Ref<Character>& player) {
  const PrefTycoon& pref = *PrefTycoon::Instance;
  const Handle<Node> prefab =
      player ? pref.GetPlayerFieldPrefab(person->genderType) : pref.GetPeoplePrefab(person->genderType);
  const Handle<Node> figure = Utility::Spawn(kPool, prefab, peopleAnchor);
  if (player) DressPlayer(*figure->GetComponent<PlayerEntityOutfit>(), *player);
  const Handle<PeopleEntityControl> walker = figure->GetComponent<PeopleEntityControl>();
  walker->Init(person);
  return walker;
}

void PeopleManager::DressPlayer(PlayerEntityOutfit& outfit, const Character& player) {
  // The pooled figure may last have been at the swimming pool.
  outfit.EndableUpdateWhenEquipChange();
  outfit.Init(player.appearance, 0);
  outfit.UpdateModel(PlayerEntityOutfit::kOwnClothes);
}

Handle<PeopleEntityControl> PeopleManager::InstancePeople(const Ref<People>& p, bool isStartPoint) {
  const Handle<PeopleEntityControl> walker =
      SpawnWalker(p, p->IsClubPlayer() ? SharedControlAD::Instance->GetCharacer(p->charUID) : nullptr);
  isStartPoint ? PeopleToStartPoint(walker) : PeopleToDestinationAndAlloc(walker);
  OnNewPeopleInstace.Raise(walker->GetNode());
  return walker;
}

void PeopleManager::PeopleToStartPoint(Handle<PeopleEntityControl> people) {
  people->Place(RandomPosIn(startPoints));
  people->SendEvent("START_POINT");
}

void PeopleManager::PeopleToDestinationAndAlloc(Handle<PeopleEntityControl> people) {
  people->Place(GetDestPos(people->people, people->people->destinationID));
  people->SendEvent("ALLOC_TO_DEST");
}

// Turns a recruit's record into a player's. The uid stays the same, so peopleInField needs no
// change, but the figure is replaced because players have prefabs of their own. With no walker
// out, only the record changes.
void PeopleManager::OverwritePeopleToPlayer(const Ref<People>& people, const Ref<Character>& player) {
  people->charUID = player->uid;
  people->genderType = player->appearance->genderType;
  const Handle<PeopleEntityControl> old = FindWalker(people->uid);
  if (!old) return;
  const Vec3 position = old->GetNode()->WorldPosition();
  old->GetNode()->DestroyNow();
  const Handle<PeopleEntityControl> walker = SpawnWalker(people, player);
  walker->Place(position);
  walker->SendEvent("START_POINT");
  OnNewPeopleInstace.Raise(walker->GetNode());
}

void PeopleManager::Dismiss(Handle<PeopleEntityControl> walker) {
  // Listeners are told before the figure goes back to the pool. The person's record is left alone.
  OnPeopleRemove.Raise(walker->GetNode());
  Utility::DespawnToPool(kPool, walker->GetNode());
}

void PeopleManager::DespawnWalkers() {
  if (peopleAnchor) TransformExtension::DespawnToPool(peopleAnchor, kPool);
}

void PeopleManager::RemovePeople(int uid) {
  const Handle<PeopleEntityControl> walker = FindWalker(uid);
  if (!walker) return;
  if (walker->people->isInAction) PeopleEndAction(walker, true);
  Dismiss(walker);
  // Someone removed on the way to the bus is counted off too, or the arrival of the others would
  // never bring the count to 0.
  if (walker->people->destinationID == People::kPortal) CountOffAtPortal();
}

// Destinations.

void PeopleManager::PeopleSelectNewDestination(Handle<PeopleEntityControl> people) {
  people->people->destinationID = GetRandomDestination(people->people, false);
}

// Recruits and former players only wander, as do visitors who draw it. Otherwise the choice is
// among houses with room, weighted by capacity for visitors and by GetHouseWeight for players. The
// second argument has no influence.
int PeopleManager::GetRandomDestination(const Ref<People>& p, bool) {
  constexpr int kPlayerStrollChance = 10;
  if (p->charUID < 0 || (!p->IsClubPlayer() && IntExtension::ToCoinFlipping(wanderRatio))) return People::kWander;
  Field::Houses open = Field::Instance->houseDatas;
  std::erase_if(open, [&p](const Ref<HouseVal>& house) { return !house->HasSpaceTo(p); });
  if (open.empty()) return People::kWander;
  if (!p->IsClubPlayer()) return PickHouse(open, [](const House* row) { return row->peopleCapacity; });

  // A tired player gets one of the restful houses, without weights. If none has room, they skip
  // the stroll draw and choose by weight as a rested player does.
  if (IsTired(*p)) {
    Field::Houses restful = open;
    std::erase_if(restful, [](const Ref<HouseVal>& house) {
      return house->Const()->GetEffectMagnitude(EffectType::RecoveryCnd) <= 0;
    });
    if (!restful.empty()) return Utility::PickRandom(restful)->uid;
  } else if (IntExtension::ToCoinFlipping(kPlayerStrollChance)) {
    return People::kWander;
  }
  SharedControlAD& rules = *SharedControlAD::Instance;
  const Ref<Character> player = rules.GetCharacer(p->charUID);
  return PickHouse(open, [&](const House* row) { return rules.GetHouseWeight(row, player); });
}

bool PeopleManager::CheckDestinationIsBlocked(const Ref<People>& p, int destID) {
  if (destID <= 0) return false;
  const Ref<HouseVal> house = Field::Instance->GetHouseVal(destID);
  // A missing house blocks even someone sent by the player. Room matters only to visitors and club
  // players who have no such order.
  return !house || (!p->ignoreBlockByCapacity && p->charUID >= 0 && !house->HasSpaceTo(p));
}

Vec3 PeopleManager::RandomPosIn(const std::vector<Handle<BoxCollider>>& boxes) {
  return Utility::RandomPos(Utility::PickRandom(boxes));
}

Vec3 PeopleManager::GetDestPos(const Ref<People>& people, int destinationID) {
  if (destinationID == People::kPortal) return Utility::RandomPos(fieldPortalPoint);
  if (destinationID == People::kExit) {
    if (!people->IsClubPlayer()) return RandomPosIn(endPoints);
    destinationID = Utility::PickRandom(Field::Instance->GetHouseUIDList(kHomeGroup));
  }
  // A record can still name a house that has been pulled down, or an action point of a room.
  if (!Field::Instance->GetHouseVal(destinationID)) return GetClosetPositionOfNavMesh(RandomPosIn(wanderArea));
  return GetClosetPositionOfNavMesh(FieldManager::Instance->GetHousePosition(destinationID) + kDoorOffset);
}

Vec3 PeopleManager::GetClosetPositionOfNavMesh(Vec3 pos) const {
  constexpr float kReach = 5;
  // With no mesh within 5 of the point, the point itself is returned and may lie off the mesh.
  return NavSurface::Sample(pos, kReach).value_or(pos);
}

// Arrivals.

void PeopleManager::BranchFirstAllocAndAfter(Handle<PeopleEntityControl> people) { people->SendEvent("SELECT_DEST"); }

// Of 100 draws about 20 give EXIT; the other 80 are split evenly, 40 for WAIT and 40 for
// SELECT_DEST.
std::string PeopleManager::PickIdleEvent() {
  constexpr int kExitChance = 20, kWaitChance = 50;
  if (IntExtension::ToCoinFlipping(kExitChance)) return "EXIT";
  return IntExtension::ToCoinFlipping(kWaitChance) ? "WAIT" : "SELECT_DEST";
}

// A house that was moved while its visitor was under way is walked to once more. A walker that stopped short of a
// door it could not reach goes in from where it stands.
void PeopleManager::SelectDestinationAction(Handle<PeopleEntityControl> people) {
  constexpr float kSameDoor = 2;
  const int destination = people->people->destinationID;
  if (destination <= 0) return people->SendEvent(PickIdleEvent());
  // A house that has been pulled down does not count as moved: the walker gets DEST_ACTION, and
  // PeopleToDestAction then answers with ACTION_END.
  const bool hasMoved = Field::Instance->GetHouseVal(destination) &&
                        glm::distance(GetDestPos(people->people, destination), people->WalkTarget()) > kSameDoor;
  people->SendEvent(hasMoved ? "DEST_HAS_MOVED" : "DEST_ACTION");
}

void PeopleManager::PeopleToDestAction(Handle<PeopleEntityControl> people) {
  People& person = *people->people;
  person.ignoreBlockByCapacity = false;
  if (person.destinationID <= 0) return;
  const Ref<HouseVal> house = Field::Instance->GetHouseVal(person.destinationID);
  if (!house) return people->SendEvent("ACTION_END");
  MoveIntoHouse(person, *house);
  Dismiss(people);
}

void PeopleManager::PeopleExitAction(Handle<PeopleEntityControl> pe) {
  // This reference keeps the record alive for the last call, after the list and the dictionary
  // have let go of it.
  const Ref<People> person = pe->people;
  if (person->IsClubPlayer()) return PeopleEnterToHome(pe);
  std::erase(Field::Instance->peopleInField, person->uid);
  ForgetPerson(person->uid);
  Dismiss(pe);
  SharedControlAD::Instance->RemovePeopleFromField(person);
}

void PeopleManager::PeopleEnterToHome(Handle<PeopleEntityControl> people) {
  Field& field = *Field::Instance;
  // The home is drawn afresh here, so it need not be the one whose door the player walked to.
  MoveIntoHouse(*people->people, *field.GetHouseVal(Utility::PickRandom(field.GetHouseUIDList(kHomeGroup))));
  Dismiss(people);
}

void PeopleManager::ReleasePeopleFromActionPoint(int actionPointID) {
  for (const Handle<PeopleEntityControl> walker : Walkers()) {
    // Indoors destinationID is the uid of an action point. People still walking to it are left
    // alone; only those already acting there are released.
    if (walker->people->destinationID == actionPointID && walker->people->isInAction) walker->SendEvent("ACTION_END");
  }
}

// The bus.

void PeopleManager::PeopleGotoPortalPoint(const std::vector<Ref<People>>& peopleList) {
  toPortalPeopleCount = 0;
  for (const Ref<People>& person : peopleList) PeopleGotoPortalPoint(person);
}

void PeopleManager::PeopleGotoPortalPoint(const Ref<People>& people) {
  constexpr float kSlowest = 5, kFastest = 8, kNearEnough = 5;
  const Handle<PeopleEntityControl> walker = people->IsClubPlayer() ? FetchToLobby(people) : nullptr;
  // Only someone who really gets a walker is counted, so that no one is waited for who cannot
  // arrive.
  if (!walker) return;
  ++toPortalPeopleCount;
  walker->agent->speed = Random::Range(kSlowest, kFastest);
  walker->arriveMinDist = kNearEnough;
  walker->SendEvent("PORTAL");
}

// A walker that is already out is moved to the lobby's door, and a player inside a house is taken
// out and shown there. The result is empty for someone who is in neither place.
Handle<PeopleEntityControl> PeopleManager::FetchToLobby(const Ref<People>& person) {
  if (const Handle<PeopleEntityControl> walker = FindWalker(person->uid)) {
    walker->Place(GetDestPos(person, kLobbyUID));
    return walker;
  }
  for (const Ref<HouseVal>& house : Field::Instance->houseDatas) {
    if (std::ranges::count(house->playerInHouse, person->uid) == 0) continue;
    MoveOutOfHouse(person->uid, *house);
    person->destinationID = kLobbyUID;
    return InstancePeople(person, false);
  }
  return nullptr;
}

void PeopleManager::PeoplePortalAction(Handle<PeopleEntityControl> people) {
  // The last player has to be back in a home before the count ends the trip.
  PeopleEnterToHome(people);
  CountOffAtPortal();
}

void PeopleManager::CountOffAtPortal() {
  // With 3 players called, the first two arrivals leave 2 and 1, and the third reaches 0 and ends
  // the trip.
  if (--toPortalPeopleCount <= 0) SharedControlAD::PeopleToPortalEnd();
}

}  // namespace VellPackage::Tycoon::Adoptor
