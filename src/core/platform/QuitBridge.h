#pragma once

#include "core/Prelude.h"

namespace VellPackage {

// Ends the application after this frame. It saves nothing.
class QuitBridge {
 public:
  static void Describe(TypeBuilder<QuitBridge>& type);

  static void Quit();
};

}  // namespace VellPackage
