#pragma once

#include "ui/buttons/OnButtonAction.h"

namespace VellPackage {

// A button that can ignore further clicks for a moment after one.
class DebouncedButtonAction : public OnButtonAction {
 protected:
  // Scaled seconds.
  void IgnoreClicksFor(float seconds);

  bool isClicked = false;

 private:
  void OnEnabled() override { isClicked = false; }
  void OnDisabled() override { CancelDelayedCalls(); }
};

// Advances the running tutorial.
class OnButtonTuto : public DebouncedButtonAction {
 public:
  enum class ActionType { Next, Branch };

  struct Option {
    bool useCondition = false;
    std::string tutorialStates;
    int branchIndex = 0;
    bool allowFastRepeatClick = false;

    static void Describe(TypeBuilder<Option>& type);
  };

  static void Describe(TypeBuilder<OnButtonTuto>& type);
  void ButtonAct() override;

  ActionType type = ActionType::Next;
  Option option;
};
void Describe(EnumBuilder<OnButtonTuto::ActionType>& type);

// Sends an event to the tips' state machine.
class OnButtonTuFsmEvent : public DebouncedButtonAction {
 public:
  static void Describe(TypeBuilder<OnButtonTuFsmEvent>& type);
  void ButtonAct() override;

  bool isDontRepeat = true;
  std::string eventName;
};

}  // namespace VellPackage
