#pragma once

#include "core/events/VellAction.h"
#include "core/flags/Flag.h"
#include "engine/scene/Component.h"

namespace VellPackage {

class TutorialEntity;

// What receives NextTutorial in place of the tutorial's graph. An implementer is also an Object.
class ITutorialStep {
 public:
  virtual void NextTutorial() = 0;
  virtual void BranchTutorial(int index) = 0;

 protected:
  virtual ~ITutorialStep() = default;
};

// Starts, advances and ends the one running tutorial, and keeps its instant flags, which vanish with the run. A
// tutorial is the template "Tutorial/NAME"; it is completed once the saved flag NAME is above 0.
class TutorialManager : public Component {
 public:
  // Made on first use; outlives scene loads.
  static Handle<TutorialManager> Instance();

  static inline VellAction<std::string> OnTutorialStart;
  static inline VellAction<std::string> OnTutorialEnd;

  // Refused while another runs, without a career, and for a completed or unknown tutorial.
  bool CheckAndStartTutorial(const std::string& tutorialName);
  void EndTutorial(const std::string& linkedTutorial = "");
  // Stops the running tutorial without marking it done, so that it starts again the next time it is asked for.
  void DropTutorial();
  void NextTutorial();
  void BranchTutorial(int /*index*/) {}

  bool CheckTutorialCompleted(const std::string& tutorialName) const;
  bool IsInTutorial() const;
  // "tutoGift; tutoBuild.select": any state of the first, or that state of the second. Empty means any tutorial.
  bool IsInTutorialState(const std::string& tutorialState) const;
  // All three are empty when no tutorial runs.
  std::string TutorialName() const;
  std::string TutorialStepName() const;
  std::string TutorialStateName() const;
  // The scene that the running tutorial belongs to; empty when it names none or none runs.
  std::string TutorialSceneName() const;

  // Outside a run, flags read as unset and cannot be set.
  int GetFlag(const std::string& flagName) const;
  bool TryGetFlag(const std::string& flagName, int& value) const;
  void SetFlag(const std::string& flagName, int value);
  void RemoveFlag(const std::string& flagName);
  std::string GetStringFlag(const std::string& flagName) const;
  bool TryGetStringFlag(const std::string& flagName, std::string& value) const;
  void SetStringFlag(const std::string& flagName, const std::string& value);
  void RemoveStringFlag(const std::string& flagName);

  // Sends an event to the running tutorial's graph, if there is one.
  void SendEvent(const std::string& eventName);

  Handle<ITutorialStep> tutorialStep;

 private:
  void ClearInstantFlags();
  void Stop();

  Handle<TutorialEntity> tutorialEntity;
  std::vector<FlagEntity> instantFlag;
  std::vector<FlagStringEntity> instantStringFlag;
};

}  // namespace VellPackage
