#pragma once

#include "people/crowd/PeopleManager.h"

namespace VellPackage::Tycoon::Adoptor {

class FieldActionPoint;

// The crowd of a room: it sends the open house's people from action point to action point, and meanwhile keeps the
// rest of the town moving in the records alone.
class PeopleManagerHouse : public PeopleManager {
 public:
  static void Describe(TypeBuilder<PeopleManagerHouse>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  void OnManagerStart() override;
  void OnManagerEnd() override;
  void OnTickChange(int tick) override;
  int GetPeopleLimit() const override;

  int GetRandomDestination(const Ref<People>& p, bool writeOwnedMark) override;
  bool CheckDestinationIsBlocked(const Ref<People>& p, int destID) override;
  Vec3 GetDestPos(const Ref<People>& people, int destinationID) override;

  void BranchFirstAllocAndAfter(Handle<PeopleEntityControl> people) override;
  void SelectDestinationAction(Handle<PeopleEntityControl> people) override;
  void PeopleToDestAction(Handle<PeopleEntityControl> people) override;
  void PeopleEndAction(Handle<PeopleEntityControl> people, bool waitForNextAction) override;
  void PeopleExitAction(Handle<PeopleEntityControl> pe) override;

  void SimulationFieldPeople();

  // Nobody is sent out at night.
  bool houseIsHome = false;
  // The visitors who were there when the scene started.
  int startPeople = 0;

 protected:
  // Whether a walker may stand about where it is.
  virtual bool CanWait(const PeopleEntityControl& /*walker*/) const { return true; }

 private:
  bool StaysForTheNight(const People& person) const;
  // Tired, in a house that gives no rest.
  bool NeedsRestElsewhere(const People& person) const;
  // Someone else performs at the walker's point.
  bool IsTakenByAnother(const PeopleEntityControl& walker) const;
  void SimulateLeaving(HouseVal& house);
  void SimulateEntering(HouseVal& house);

  // Kept from the start, since the selection may be gone before the scene is.
  Ref<HouseVal> openHouse;
};

}  // namespace VellPackage::Tycoon::Adoptor
