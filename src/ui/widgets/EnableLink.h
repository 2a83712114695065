#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// Shows and hides other objects along with its own.
class EnableLink : public Component {
 public:
  static void Describe(TypeBuilder<EnableLink>& type);

  std::vector<Handle<Node>> target;

 protected:
  void OnEnabled() override { ShowTargets(true); }
  void OnDisabled() override { ShowTargets(false); }

 private:
  void ShowTargets(bool shown);
};

// Marks an object that only developers need; it does nothing.
class DisableDebug : public Component {};

}  // namespace VellPackage
