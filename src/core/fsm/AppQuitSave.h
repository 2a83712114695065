#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// Keeps its node across scene loads. Quitting saves nothing here: the career has its own save points, and writes at
// quit only what one of them failed to write.
class AppQuitSave : public Component {
 public:
  // Set when a career is loaded.
  static inline bool dataChagned = false;

 protected:
  void OnCreated() override { GetNode()->KeepAcrossScenes(); }
};

}  // namespace VellPackage
