#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace VellPackage {

// A place among a node's siblings; counted from the last, 1 is the last.
struct SiblingPlace {
  int index = 0;
  bool fromLast = true;

 protected:
  void TakePlace(Node& node);

  int _siblingIndex = 0;
};

// Moves its node to that place when it is enabled.
class Sibling : public Component, public SiblingPlace {
 public:
  static void Describe(TypeBuilder<Sibling>& type);

 protected:
  void OnEnabled() override { TakePlace(*GetNode()); }
};

// Also puts it back there every frame.
class SiblingUpdatable : public UpdatableBehaviour, public SiblingPlace {
 public:
  static void Describe(TypeBuilder<SiblingUpdatable>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

 protected:
  void OnCreated() override { _trans = GetNode(); }
  void DoOnEnable() override { TakePlace(*_trans); }

 private:
  Handle<Node> _trans;
};

}  // namespace VellPackage
