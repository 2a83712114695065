#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class StateMachine;
}

namespace VellPackage {

// Hosts the tips' state machine, which is not that of a running tutorial. The first host outlives scene loads, and a
// later one destroys itself.
class TuFsmEntity : public Component {
 public:
  static inline Handle<StateMachine> fsm;

  static void Describe(TypeBuilder<TuFsmEntity>& type);
  // Nothing happens without a host.
  static void SendEvent(const std::string& eventName);

  bool enableAndStartTuto = false;

 private:
  void OnCreated() override;
  void OnEnabled() override;
};

}  // namespace VellPackage
