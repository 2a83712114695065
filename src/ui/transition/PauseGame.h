#pragma once

#include "core/Prelude.h"

namespace VellPackage {

// Stops scaled time. Pauses nest, and the last to end brings back the scale that the first one found.
class PauseGame {
 public:
  static void Describe(TypeBuilder<PauseGame>& type);

  static void Pause();
  static void Resume();
  // Ends every pause.
  static void StrogResume();
  static int GetPauseDepth() { return pauseDepth; }

 private:
  static inline int pauseDepth = 0;
  static inline float timeScaleStored = 1;
};

}  // namespace VellPackage
