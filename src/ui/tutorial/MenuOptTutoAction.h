#pragma once

#include "ui/tutorial/TutorialAction.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage {

// Plays the TutorialAction components of its node in order, from the moment it is enabled, and then tells the
// tutorial's graph.
class MenuOptTutoAction : public Component, public ITutorialStep {
 public:
  static void Describe(TypeBuilder<MenuOptTutoAction>& type);

  void NextTutorial() override;
  void BranchTutorial(int /*index*/) override {}

  // Authoring aids. The second lists the labels that are localised twice or not at all.
  void RemoveAllTutoAction();
  void CheckLocalizeOptCorrect(std::vector<Handle<Node>>* errorList) const;

  std::string endFsmCode = "NEXT";
  std::vector<Handle<Node>> disableOnStart;
  std::vector<Handle<Node>> disableOnEnd;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnActionEnd(bool succeeded);
  void Finish();

  std::vector<Handle<TutorialAction>> actions;
  size_t index = 0;
  bool isNotCompleteAction = false;
};

}  // namespace VellPackage
