#pragma once

#include "people/crowd/People.h"
#include "people/crowd/WalkingFigure.h"

namespace engine {
class StateMachine;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor {

// The figure that shows one person walking in the town or in a house. Its machine (Graph/walker) decides the order of
// its steps and calls them by name; the scene's PeopleManager decides what comes of them.
class PeopleEntityControl : public WalkingFigure {
 public:
  static void Describe(TypeBuilder<PeopleEntityControl>& type);

  void Init(Ref<People> person);
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  void SendEvent(const std::string& event);
  // How long the machine's next action or wait lasts.
  void SetActionTime(float seconds);

  void SelectNewDestination();
  void MoveToDestiantion();
  void MovetToPos(Vec3 pos) { WalkTo(pos); }
  // These two answer with "ARRIVE" and "DEST_IS_BLOCKED".
  void CheckAgentArrive();
  void CheckDestIsBlocked();
  void OnAgentArriveDestination();

  void BranchFirstAllocAndAfter();
  void DestAction();
  void PlayerEndAction();
  void PlayerDestinationToExit();
  void PlayerDestinationToPortal();
  void PlayerIsExit();
  void PlayerIsPortal();
  void PausePeople();
  void SetFaceState(const std::string& faceAnim);

  Handle<StateMachine> fsm;
  // The agent's, whenever the walker is enabled.
  float defaultSpeed = 0, defaultStopDist = 0;
  float destBlockCheckInterval = 1;

  Ref<People> people;

 protected:
  void DoOnEnable() override;

 private:
  static constexpr std::string_view heightHash = "height";

  Routine SelectDestnationAction();
  void Splash(Vec3 position) const;

  float nextDestBlockCheckTime = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor
