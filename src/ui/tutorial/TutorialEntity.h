#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class StateMachine;
}

namespace VellPackage {

// The root of a tutorial's template, beside its state machine. Instances belong to the scene and end with it.
class TutorialEntity : public Component {
 public:
  static void Describe(TypeBuilder<TutorialEntity>& type);

  // Empty when there is no template "Tutorial/NAME".
  static Handle<TutorialEntity> StartTutorial(const std::string& tutorialName);
  static void EndTutorial();

  Handle<TutorialEntity> InstaceTutorialObj(Handle<Node> parent) const;
  void PresetInstanceFlag() const;

  static inline Handle<StateMachine> currentFsm;

  Handle<StateMachine> fsm;
  std::string tutorialSceneName;  // Loaded beside the present scenes; may be empty.
  bool completeFlagAtStart = false;
  std::vector<std::string> instanceFlags;

 private:
  void FindOwnMachine();

  static inline Handle<Node> tutorialAnchor;
};

}  // namespace VellPackage
