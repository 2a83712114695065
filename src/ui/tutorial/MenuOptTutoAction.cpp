/*
 * Runs the steps found on one node, one at a time. Enabling the component makes it the manager's
 * tutorialStep, so advances from TutorialManager arrive at NextTutorial, which starts the step at
 * index. OnActionEnd then moves on or waits, and an advance past the last step ends the sequence.
 */
#include "ui/tutorial/MenuOptTutoAction.h"

#include <algorithm>

#include "core/local/Localize.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Frame.h"
#include "engine/text/Label.h"
#include "ui/tutorial/TutorialSteps.h"

namespace VellPackage {
namespace {

void Hide(const std::vector<Handle<Node>>& nodes) {
  for (Handle<Node> node : nodes) {
    if (node) node->SetActive(false);
  }
}

bool IsLocalized(const Node& node) { return node.GetComponent<Localize>() || node.GetComponent<LocalizeFormat>(); }

}  // namespace

void MenuOptTutoAction::Describe(TypeBuilder<MenuOptTutoAction>& type) {
  using T = MenuOptTutoAction;
  type.Base<Component>();
  type.Field<&T::endFsmCode>();
  type.OptionalFields<&T::disableOnStart, &T::disableOnEnd>();
  type.Methods<&T::NextTutorial>();
}

void MenuOptTutoAction::OnEnabled() {
  TutorialManager::Instance()->tutorialStep = this;
  actions = GetNode()->GetComponents<TutorialAction>();
  index = 0;
  isNotCompleteAction = false;
  Hide(disableOnStart);
  if (!actions.empty()) NextTutorial();
}

void MenuOptTutoAction::OnDisabled() {
  if (Frame::IsShuttingDown()) return;
  Handle<ITutorialStep>& step = TutorialManager::Instance()->tutorialStep;
  // Another menu may have registered itself by now, and its registration must stay.
  if (step == this) step = nullptr;
}

void MenuOptTutoAction::NextTutorial() {
  if (isNotCompleteAction) return;
  if (index >= actions.size()) return Finish();
  // Set before the call, because an instant step runs OnActionEnd inside Next; setting it
  // afterwards would block later advances.
  isNotCompleteAction = true;
  actions[index]->Next(Bind(this, &MenuOptTutoAction::OnActionEnd));
}

void MenuOptTutoAction::OnActionEnd(bool succeeded) {
  isNotCompleteAction = false;
  // With two steps, the first chained, its success moves index to 1 and starts the second at once;
  // that one's success makes index 2, and the next advance finishes. A failure leaves index alone.
  if (succeeded && actions.at(index++)->chainToNext) NextTutorial();
}

void MenuOptTutoAction::Finish() {
  for (Handle<TutorialAction> action : actions) action->Close();
  Hide(disableOnEnd);
  // Sent straight to the graph: the manager's NextTutorial would come back here while this is
  // still its tutorialStep.
  TutorialManager::Instance()->SendEvent(endFsmCode);
}

void MenuOptTutoAction::RemoveAllTutoAction() {
  for (Handle<TutorialAction> action : GetNode()->GetComponents<TutorialAction>()) action->DestroyComponentNow();
  actions.clear();
  disableOnStart.clear();
  disableOnEnd.clear();
}

void MenuOptTutoAction::CheckLocalizeOptCorrect(std::vector<Handle<Node>>* errorList) const {
  if (!errorList) return;
  const auto report = [&](Node* node) {
    if (std::ranges::count(*errorList, Handle<Node>(node)) == 0) errorList->push_back(node);
  };
  // Labels that a TuaRichTextMessage fills must have no localising component of their own; the
  // others under the node need one.
  std::vector<Node*> filled;
  for (Handle<TuaRichTextMessage> message : GetNode()->GetComponents<TuaRichTextMessage>()) {
    filled.push_back(message->text->GetNode());
    if (IsLocalized(*filled.back())) report(filled.back());
  }
  for (Handle<RichLabel> label : GetNode()->GetComponentsInChildren<RichLabel>(true)) {
    Node* node = label->GetNode();
    if (std::ranges::count(filled, node) == 0 && !IsLocalized(*node)) report(node);
  }
}

}  // namespace VellPackage
