#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// The set-up of a scene, for which a graph waits.
class InitSceneFromPM : public Component {
 public:
  // The first live one on a node of that name; the first of all for the empty name.
  static Handle<InitSceneFromPM> Find(const std::string& objectName);

  // Calls back once, when the scene is ready.
  virtual void InitScene(Action callback) = 0;
};

}  // namespace VellPackage
