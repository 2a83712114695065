#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// Keeps its node across scene loads. Quitting saves nothing: the career has its own save points.
class AppQuitSave : public Component {
 public:
  // Set when a career is loaded.
  static inline bool dataChagned = false;

 protected:
  void OnCreated() override { GetNode()->KeepAcrossScenes(); }
};

}  // namespace VellPackage
