/*
 * Stops and restores scaled time through a shared depth counter.
 */
#include "ui/transition/PauseGame.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"

namespace VellPackage {

void PauseGame::Describe(TypeBuilder<PauseGame>& type) { type.Methods<&Pause, &Resume, &StrogResume>(); }

void PauseGame::Pause() {
  // Only the step from depth 0 to 1 stores the scale, since a nested pause would store 0.
  if (pauseDepth++ == 0) timeScaleStored = Time::Scale();
  Time::SetScale(0);
}

void PauseGame::Resume() {
  if (pauseDepth > 0 && --pauseDepth == 0) Time::SetScale(timeScaleStored);
}

void PauseGame::StrogResume() {
  pauseDepth = 0;
  Time::SetScale(timeScaleStored);
}

}  // namespace VellPackage
