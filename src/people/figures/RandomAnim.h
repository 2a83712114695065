#pragma once

#include "core/events/Values.h"
#include "engine/animation/AnimatorController.h"

// State behaviours that vary a figure's idling. Their times are on the game's clock, and 0 while nothing is due.
namespace VellPackage::Tycoon::Adoptor {

// After idling for a while, goes to one of several states or sets one of several triggers.
class IdleAndRandomAnim : public StateBehaviour {
 public:
  enum class ActionType { StateMove, Trigger };

  static void Describe(TypeBuilder<IdleAndRandomAnim>& type);

  void OnStateEnter(Animator& animator, int layer) override;
  void OnStateUpdate(Animator& animator, int layer) override;

  Range idleTime;
  ActionType actionType = ActionType::StateMove;
  std::vector<std::string> branch;
  bool branchImmediatly = false;

 private:
  void Branch(Animator& animator, int layer);

  float branchTime = 0;
};

void Describe(EnumBuilder<IdleAndRandomAnim::ActionType>& type);

// Goes to the state named `prefix` and a number below `rangeEnd`: after two seconds, or on entering.
class RandomAnim : public StateBehaviour {
 public:
  static void Describe(TypeBuilder<RandomAnim>& type);

  void OnStateEnter(Animator& animator, int layer) override;
  void OnStateUpdate(Animator& animator, int layer) override;

  std::string prefix;
  int rangeStart = 0, rangeEnd = 0;
  bool shuffleWithEnter = false;

 private:
  std::string PickState() const;

  float startTime = 0;
};

// Goes to "l0", "l1" or "l2" after two seconds.
class RandomAnim2 : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, int layer) override;
  void OnStateUpdate(Animator& animator, int layer) override;

 private:
  float startTime = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor
