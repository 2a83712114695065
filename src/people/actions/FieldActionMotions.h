#pragma once

#include "core/frame/UpdatableBehaviour.h"
#include "people/actions/FieldActionPoint.h"

namespace engine {
class Animator;
class Timeline;
class TimelinePlayer;
}  // namespace engine

// What moves at an action point while someone performs there.
namespace VellPackage::Tycoon::Adoptor {

class CharAttachPoint;

// Animates the furniture. Without an idle state it stands still between two uses.
class FieldActionAnimatior : public Component, public IFieldActionPoint {
 public:
  static void Describe(TypeBuilder<FieldActionAnimatior>& type);

  void StartAction(Handle<PeopleEntityControl> people) override;
  void EndAction(Handle<PeopleEntityControl> people) override;

  Handle<Animator> targetAnim;
  std::string idleAnimName, animName;

 protected:
  void OnEnabled() override;
};

// Starts a machine's animation, and lends the performer props until the action ends.
class FieldActionWithProps : public Component, public IFieldActionPoint {
 public:
  static void Describe(TypeBuilder<FieldActionWithProps>& type);

  void StartAction(Handle<PeopleEntityControl> people) override;
  void EndAction(Handle<PeopleEntityControl> people) override;

  Handle<Animator> anim;
  std::string animName;

 protected:
  void OnEnabled() override;
  void Hand(int attachPoint, Handle<Node> prop, Vec3 offset);
  void RemoveProps();

 private:
  // The performer's.
  Handle<CharAttachPoint> chaAttachPoint;
};

// The events of the machine's clip put a ball into the hand and take it away.
class FieldActionBowling : public FieldActionWithProps {
 public:
  static void Describe(TypeBuilder<FieldActionBowling>& type);

  void BallAttachToHand();
  void RemoveBall() { RemoveProps(); }

  Handle<Node> ballObj;
  Vec3 ballOffset{0};
};

class FieldActionPitching : public FieldActionBowling {};

class FieldActionTHitting : public FieldActionWithProps {
 public:
  static void Describe(TypeBuilder<FieldActionTHitting>& type);

  void StartAction(Handle<PeopleEntityControl> people) override;

  Handle<Node> batObject;
  Vec3 batOffset{0};
};

// Carries the performer along with a node that a timeline moves, and lets the timeline's track 1 pose the figure.
class FieldActionTRunning : public UpdatableBehaviour, public IFieldActionPoint {
 public:
  static void Describe(TypeBuilder<FieldActionTRunning>& type);

  FieldActionTRunning();

  void StartAction(Handle<PeopleEntityControl> people) override;
  void EndAction(Handle<PeopleEntityControl> people) override;
  void OnLateUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<TimelinePlayer> playableDirector;
  Handle<Node> animAnchor;

 protected:
  void DoOnEnable() override;

 private:
  // The player's own, taken when the run starts.
  const Timeline* timeline = nullptr;
  Handle<Node> targetTrans;
};

}  // namespace VellPackage::Tycoon::Adoptor
