#pragma once

#include "core/frame/UpdatableBehaviour.h"
#include "people/crowd/People.h"
#include "town/field/HouseVal.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor {

class PeopleEntityControl;
class PlayerEntityOutfit;

// The crowd of the town's scene: it brings passers-by, chooses where everyone goes, moves people into and out of the
// houses as the clock ticks, and gathers the line-up at the bus. It answers a walker with events to its machine.
class PeopleManager : public UpdatableBehaviour {
 public:
  // The pool of everything that moves through the town.
  static constexpr const char* kPool = "people";
  // From a house's position to the place in front of its door.
  static constexpr Vec3 kDoorOffset{0, 0, -3};

  static void Describe(TypeBuilder<PeopleManager>& type);

  static inline Handle<PeopleManager> Instance;
  static inline VellAction<> OnPeopleManagerStart, OnPeopleManagerEnd;
  // With the walker's node.
  static inline VellAction<Handle<Node>> OnNewPeopleInstace, OnPeopleRemove;

  static void StartPeopleManager();
  // A pause holds only the moves between the houses and the town.
  static void PauseManger() { Instance->peopleManagerPaused = true; }
  static void ResumeManger() { Instance->peopleManagerPaused = false; }

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  virtual void OnManagerStart();
  virtual void OnManagerEnd();
  // Gives a bed to each player who has none.
  virtual void OnDayStart();
  virtual void OnTickChange(int tick);
  // The clock calls neither: the first lodges every player anew, the second forgets everybody.
  virtual void OnDayStartOld();
  virtual void OnDayEnd();

  // The walker appears at a start point, or else at the person's destination.
  virtual Handle<PeopleEntityControl> InstancePeople(const Ref<People>& p, bool isStartPoint);
  void PeopleToStartPoint(Handle<PeopleEntityControl> people);
  virtual void PeopleToDestinationAndAlloc(Handle<PeopleEntityControl> people);
  // Takes the walker away; the record and the lists are the caller's.
  virtual void RemovePeople(int uid);
  // A signed person gets the player's figure.
  virtual void OverwritePeopleToPlayer(const Ref<People>& people, const Ref<Character>& player);
  virtual int GetPeopleLimit() const;
  // In the order of their nodes.
  std::vector<Handle<PeopleEntityControl>> Walkers() const;
  // Empty for someone who is not in sight.
  Handle<PeopleEntityControl> FindWalker(int uid) const;

  // The index counts the visitors first, then the players.
  void PeopleOutFromHouse(const Ref<HouseVal>& houseVal, int index);
  void PeopleRandomOutFromHouse(const Ref<HouseVal>& houseVal);
  // Players or visitors stay when the house's id contains their exception.
  virtual void PeopleAllOutFromHouse(const Ref<HouseVal>& houseVal, const std::string& exceptHouseOfPlayer = "",
                                     const std::string& exceptHouseOfPeople = "");

  void PeopleSelectNewDestination(Handle<PeopleEntityControl> people);
  virtual int GetRandomDestination(const Ref<People>& p, bool writeOwnedMark);
  virtual bool CheckDestinationIsBlocked(const Ref<People>& p, int destID);
  virtual Vec3 GetDestPos(const Ref<People>& people, int destinationID);
  // `pos` itself when no walkable ground is near.
  Vec3 GetClosetPositionOfNavMesh(Vec3 pos) const;

  // What a walker reports.
  virtual void BranchFirstAllocAndAfter(Handle<PeopleEntityControl> people);
  virtual void SelectDestinationAction(Handle<PeopleEntityControl> people);
  virtual void PeopleToDestAction(Handle<PeopleEntityControl> people);
  virtual void PeopleEndAction(Handle<PeopleEntityControl> /*people*/, bool /*waitForNextAction*/) {}
  virtual void PeopleExitAction(Handle<PeopleEntityControl> pe);
  virtual void PeoplePortalAction(Handle<PeopleEntityControl> people);
  void PeopleEnterToHome(Handle<PeopleEntityControl> people);

  // Ends the action of whoever is performing there.
  virtual void ReleasePeopleFromActionPoint(int actionPointID);

  // Players run from the lobby to the bus, and the last to arrive tells the game flow.
  virtual void PeopleGotoPortalPoint(const std::vector<Ref<People>>& peopleList);
  virtual void PeopleGotoPortalPoint(const Ref<People>& people);
  int ToPortalPeopleCount() const { return toPortalPeopleCount; }

  bool startWithEnable = true;
  std::vector<Handle<BoxCollider>> startPoints, endPoints, wanderArea;
  // Percent.
  int wanderRatio = 50;
  // The parent of every walker.
  Handle<Node> peopleAnchor;
  // Seconds between two newcomers.
  float updateInterval = 0;
  // The tick within the day after which the crowd goes home.
  int exitTick = 0;
  // Where the bus stops; rooms have none.
  Handle<BoxCollider> fieldPortalPoint;

 protected:
  static constexpr const char* kHomeGroup = "hLiving";

  static int TickOfDay();
  static bool IsTired(const People& person);
  // A new record in the career's lists, which is nowhere yet.
  static Ref<People> AddPerson(int charUID, uint8_t genderType);
  static Ref<People> AddPasserBy();
  static void ForgetPerson(int uid);
  static int OccupantCount(const HouseVal& house);
  // The visitors are counted first.
  static int OccupantAt(const HouseVal& house, int index);
  static void MoveIntoHouse(const People& person, HouseVal& house);
  static void MoveOutOfHouse(int uid, HouseVal& house);
  // The players who only came home for a moment, or for the night.
  static std::vector<int> PlayersReadyToLeave(const HouseVal& house);
  static Vec3 RandomPosIn(const std::vector<Handle<BoxCollider>>& boxes);
  // For someone who stands nowhere in particular: "EXIT", "SELECT_DEST" or "WAIT".
  static std::string PickIdleEvent();

  void OnCreated() override { Instance = this; }
  void DoOnEnable() override;
  void DoOnDisable() override;

  bool IsAfterHours() const { return TickOfDay() > exitTick; }
  // True once in each `updateInterval` of the day's open hours.
  bool TakeTurn(float currentTime);
  void RestartInterval();
  virtual void DressPlayer(PlayerEntityOutfit& outfit, const Character& player);
  void Dismiss(Handle<PeopleEntityControl> walker);

  bool isManagerStarted = false;

 private:
  Handle<PeopleEntityControl> SpawnWalker(const Ref<People>& person, const Ref<Character>& player);
  void DespawnWalkers();
  void LodgePlayers(bool evenIfLodged);
  void PutOutside(int uid, HouseVal& house);
  void SendEveryoneHome();
  Handle<PeopleEntityControl> FetchToLobby(const Ref<People>& person);
  void CountOffAtPortal();

  float nextUpdateTime = 0;
  bool peopleManagerPaused = false;
  int toPortalPeopleCount = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor
