/*
 * Keeps the state of the single tutorial run. CheckAndStartTutorial makes the instance and sets
 * tutorialEntity, and that handle alone decides whether a tutorial is running: names, events and
 * the reading and setting of flags depend on it. NextTutorial prefers the registered tutorialStep
 * and falls back on the graph. EndTutorial saves the completion flag, stops the run and may start
 * a linked tutorial, while DropTutorial only stops it.
 */
#include "ui/tutorial/TutorialManager.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/fsm/StateMachine.h"
#include "engine/scene/Lasting.h"
#include "ui/tutorial/TutorialEntity.h"

namespace VellPackage {
namespace {

template <class Entities>
auto FindFlag(Entities& flags, const std::string& key) {
  return std::ranges::find_if(flags, [&](const auto& flag) { return flag.key == key; });
}

template <class Value>
bool ReadFlag(bool running, const std::vector<BasicFlagEntity<Value>>& flags, const std::string& key, Value& value) {
  const auto flag = FindFlag(flags, key);
  // Entries left by a run that a scene load cut short stay in the list, so `running` must be
  // checked too. When nothing is found, value is reset to 0 or an empty string.
  const bool found = running && flag != flags.end();
  value = found ? flag->value : Value();
  return found;
}

template <class Value>
void WriteFlag(std::vector<BasicFlagEntity<Value>>& flags, const std::string& key, const Value& value) {
  if (const auto flag = FindFlag(flags, key); flag != flags.end()) {
    flag->value = value;
  } else {
    flags.push_back({key, value});
  }
}

template <class Entities>
void EraseFlag(Entities& flags, const std::string& key) {
  if (const auto flag = FindFlag(flags, key); flag != flags.end()) flags.erase(flag);
}

}  // namespace

Handle<TutorialManager> TutorialManager::Instance() { return Lasting<TutorialManager>("[TutorialManager]"); }

bool TutorialManager::CheckAndStartTutorial(const std::string& tutorialName) {
  if (IsInTutorial() || !Flag::Instance || CheckTutorialCompleted(tutorialName)) return false;
  const Handle<TutorialEntity> entity = TutorialEntity::StartTutorial(tutorialName);
  if (!entity) return false;

  // A scene load ends a tutorial without EndTutorial, and leaves its flags behind.
  ClearInstantFlags();
  // SetFlag ignores calls while no tutorial runs, so this must come before PresetInstanceFlag.
  tutorialEntity = entity;
  entity->SetActive(true);
  // Saved now, so that a run cut short still counts as completed.
  if (entity->completeFlagAtStart) Flag::Instance->SetFlag(tutorialName, 1);
  entity->PresetInstanceFlag();
  OnTutorialStart.Raise(tutorialName);
  return true;
}

void TutorialManager::EndTutorial(const std::string& linkedTutorial) {
  if (!IsInTutorial()) return;
  // Read before Stop, after which TutorialName is empty.
  const std::string name = TutorialName();
  if (Flag::Instance) Flag::Instance->SetFlag(name, 1);
  Stop();
  OnTutorialEnd.Raise(name);
  // Needs the run to be over, as a start is refused during another. A tutorial linked to itself is
  // refused too, since its flag is already 1, and so is the link when a listener of OnTutorialEnd
  // has started another.
  if (!linkedTutorial.empty()) CheckAndStartTutorial(linkedTutorial);
}

void TutorialManager::DropTutorial() {
  if (IsInTutorial()) Stop();
}

void TutorialManager::Stop() {
  TutorialEntity::EndTutorial();
  // Cleared here rather than left to the destruction of the node, so the run is over by the time
  // OnTutorialEnd is raised.
  tutorialEntity = nullptr;
  tutorialStep = nullptr;
  ClearInstantFlags();
}

void TutorialManager::NextTutorial() {
  if (tutorialStep) return tutorialStep->NextTutorial();
  // Also the default endFsmCode of MenuOptTutoAction, so one graph transition can serve both ways
  // of advancing.
  SendEvent("NEXT");
}

void TutorialManager::SendEvent(const std::string& eventName) {
  if (IsInTutorial()) tutorialEntity->fsm->SendEvent(eventName);
}

bool TutorialManager::CheckTutorialCompleted(const std::string& tutorialName) const {
  return Flag::Instance && Flag::Instance->GetFlag(tutorialName) > 0;
}

bool TutorialManager::IsInTutorial() const { return static_cast<bool>(tutorialEntity); }

bool TutorialManager::IsInTutorialState(const std::string& tutorialState) const {
  if (!IsInTutorial()) return false;
  if (tutorialState.empty()) return true;
  // Spaces go first, so "tutoGift; tutoBuild.select" gives "tutoGift" and "tutoBuild.select". In
  // state "select" of tutoBuild the second matches on both names; in another of its states neither
  // does. Parts after a second dot are ignored.
  return std::ranges::any_of(Split(ReplaceAll(tutorialState, " ", ""), ';'), [&](const std::string& entry) {
    const std::vector<std::string> names = Split(entry, '.');
    return !names.empty() && names[0] == TutorialName() && (names.size() < 2 || names[1] == TutorialStepName());
  });
}

std::string TutorialManager::TutorialName() const { return IsInTutorial() ? tutorialEntity->Name() : ""; }

std::string TutorialManager::TutorialStepName() const {
  return IsInTutorial() ? tutorialEntity->fsm->ActiveStateName() : "";
}

std::string TutorialManager::TutorialStateName() const {
  return IsInTutorial() ? TutorialName() + "." + TutorialStepName() : "";
}

std::string TutorialManager::TutorialSceneName() const {
  return IsInTutorial() ? tutorialEntity->tutorialSceneName : "";
}

int TutorialManager::GetFlag(const std::string& flagName) const {
  int value = 0;
  TryGetFlag(flagName, value);
  return value;
}

bool TutorialManager::TryGetFlag(const std::string& flagName, int& value) const {
  return ReadFlag(IsInTutorial(), instantFlag, flagName, value);
}

void TutorialManager::SetFlag(const std::string& flagName, int value) {
  if (IsInTutorial()) WriteFlag(instantFlag, flagName, value);
}

void TutorialManager::RemoveFlag(const std::string& flagName) { EraseFlag(instantFlag, flagName); }

std::string TutorialManager::GetStringFlag(const std::string& flagName) const {
  std::string value;
  TryGetStringFlag(flagName, value);
  return value;
}

bool TutorialManager::TryGetStringFlag(const std::string& flagName, std::string& value) const {
  return ReadFlag(IsInTutorial(), instantStringFlag, flagName, value);
}

void TutorialManager::SetStringFlag(const std::string& flagName, const std::string& value) {
  if (IsInTutorial()) WriteFlag(instantStringFlag, flagName, value);
}

void TutorialManager::RemoveStringFlag(const std::string& flagName) { EraseFlag(instantStringFlag, flagName); }

void TutorialManager::ClearInstantFlags() {
  instantFlag.clear();
  instantStringFlag.clear();
}

}  // namespace VellPackage
