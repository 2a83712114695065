/*
 * Carries out the steps of one person's walker, from setting off to arriving, acting and leaving.
 * The steps read or change the person's record and leave the decisions to PeopleManager, which
 * answers by writing destinationID or by sending an event back to the machine. Init has to come
 * before them, because they work on the record it stores. OnUpdate runs beside all this and
 * handles the splash and the height given to the animator.
 */
#include "people/crowd/PeopleEntityControl.h"

#include "core/audio/Audio.h"
#include "core/resources/ObjectDictionary.h"
#include "engine/animation/Animator.h"
#include "engine/fsm/StateMachine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "engine/scene/timing/Time.h"
#include "people/crowd/PeopleManager.h"
#include "town/loading/FieldLoader.h"

namespace VellPackage::Tycoon::Adoptor {

void PeopleEntityControl::Describe(TypeBuilder<PeopleEntityControl>& type) {
  using T = PeopleEntityControl;
  type.Base<WalkingFigure>();
  type.Fields<&T::fsm, &T::defaultSpeed, &T::defaultStopDist, &T::destBlockCheckInterval>();
  type.Methods<&T::SelectNewDestination, &T::MoveToDestiantion, &T::MovetToPos, &T::CheckAgentArrive,
               &T::CheckDestIsBlocked, &T::OnAgentArriveDestination, &T::DestAction, &T::PlayerDestinationToExit,
               &T::PlayerDestinationToPortal, &T::PlayerIsExit, &T::PlayerIsPortal, &T::BranchFirstAllocAndAfter,
               &T::PlayerEndAction, &T::SetFaceState, &T::PausePeople>();
}

// Figures are reused, so the speed that PeopleGotoPortalPoint drew for a walk to the bus is
// replaced by the default here.
void PeopleEntityControl::DoOnEnable() {
  agent->SetEnabled(false);
  agent->speed = defaultSpeed;
  agent->stoppingDistance = defaultStopDist;
}

void PeopleEntityControl::Init(Ref<People> person) {
  people = std::move(person);
  // The record may have been left, or saved, in the middle of an action in another scene.
  people->isInAction = false;
  // A time of 0 lets the new person's first check run at once instead of waiting out the interval
  // of the figure's last person.
  nextDestBlockCheckTime = 0;
}

void PeopleEntityControl::SendEvent(const std::string& event) { fsm->SendEvent(event); }

void PeopleEntityControl::SetActionTime(float seconds) { fsm->SetVariable("actionTime", seconds); }

void PeopleEntityControl::OnUpdate(float, float smoothDeltaTime, float, float) {
  const Vec3 position = GetNode()->WorldPosition();
  Splash(position);
  MeasureSpeed(smoothDeltaTime);
  anim->SetFloat(heightHash, position.y);
}

void PeopleEntityControl::Splash(Vec3 position) const {
  constexpr float kWaterLine = -0.4f;
  // Reaching the line counts as crossing it, leaving it does not: going from -0.5 to -0.4 emerges,
  // and the next step to -0.3 makes no second splash.
  const bool dives = oldPos.y > kWaterLine && position.y <= kWaterLine;
  const bool emerges = oldPos.y < kWaterLine && position.y >= kWaterLine;
  if (!(dives || emerges) || FieldLoader::currentLoadedScene.find("swim") == std::string::npos) return;
  const Vec3 place = dives ? position + GetNode()->Forward() : position;
  Instantiate(ObjectDictionary::GetObject<Node>("fx-water"), nullptr,
              [place](Node& splash) { splash.SetWorldPosition(place); });
  Audio::PlayOneShot(dives ? "waterSplash" : "waterSplash2");
}

void PeopleEntityControl::SelectNewDestination() {
  // A destination chosen by the manager has to respect capacity again, whatever the last one was
  // allowed.
  people->ignoreBlockByCapacity = false;
  PeopleManager::Instance->PeopleSelectNewDestination(this);
}

void PeopleEntityControl::MoveToDestiantion() {
  WalkTo(PeopleManager::Instance->GetDestPos(people, people->destinationID));
}

void PeopleEntityControl::CheckAgentArrive() {
  if (HasArrived() && fsm->ActiveStateName() != "pause") SendEvent("ARRIVE");
}

void PeopleEntityControl::CheckDestIsBlocked() {
  if (Time::Now() < nextDestBlockCheckTime) return;
  // However often the machine asks, the manager is consulted at most once per interval.
  nextDestBlockCheckTime = Time::Now() + destBlockCheckInterval;
  if (PeopleManager::Instance->CheckDestinationIsBlocked(people, people->destinationID)) SendEvent("DEST_IS_BLOCKED");
}

void PeopleEntityControl::OnAgentArriveDestination() {
  if (people->destinationID > 0) {
    // Only a positive destination is remembered, so wandering or leaving keeps the last house or
    // action point on record.
    people->prevDestinationID = people->destinationID;
    agent->SetEnabled(false);
  }
  StartRoutine(SelectDestnationAction());
}

Routine PeopleEntityControl::SelectDestnationAction() {
  // The manager answers with an event, which thus reaches the machine at the end of the frame and
  // not inside the call the machine is still making.
  co_await WaitEndOfFrame();
  PeopleManager::Instance->SelectDestinationAction(this);
}

void PeopleEntityControl::BranchFirstAllocAndAfter() { PeopleManager::Instance->BranchFirstAllocAndAfter(this); }

void PeopleEntityControl::DestAction() { PeopleManager::Instance->PeopleToDestAction(this); }

void PeopleEntityControl::PlayerEndAction() { PeopleManager::Instance->PeopleEndAction(this, false); }

void PeopleEntityControl::PlayerDestinationToExit() {
  // The action has to end while destinationID still names its place, before kExit overwrites it.
  if (people->destinationID > 0 && people->isInAction) PlayerEndAction();
  people->destinationID = People::kExit;
}

void PeopleEntityControl::PlayerDestinationToPortal() { people->destinationID = People::kPortal; }

void PeopleEntityControl::PlayerIsExit() { PeopleManager::Instance->PeopleExitAction(this); }

void PeopleEntityControl::PlayerIsPortal() { PeopleManager::Instance->PeoplePortalAction(this); }

void PeopleEntityControl::PausePeople() {
  agent->SetEnabled(false);
  if (people->isInAction) PeopleManager::Instance->PeopleEndAction(this, true);
}

void PeopleEntityControl::SetFaceState(const std::string& faceAnim) {
  constexpr int kFaceLayer = 1;
  anim->Play(faceAnim, kFaceLayer, 0);
}

}  // namespace VellPackage::Tycoon::Adoptor
