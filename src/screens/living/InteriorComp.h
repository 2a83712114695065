#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Answers taps on the collider of its own node.
class FurnitureTapTarget : public Component {
 public:
  virtual void OnTapped() = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTouchObject(Handle<Node> tapped);
};

// Beside an InteriorItemProp: a tap selects the piece.
class InteriorComp : public FurnitureTapTarget {
 public:
  void OnTapped() override;
};

// The same for the piece's further colliders.
class InteriorCompLink : public FurnitureTapTarget {
 public:
  static void Describe(TypeBuilder<InteriorCompLink>& type);

  void OnTapped() override { comp->OnTapped(); }

  Handle<InteriorComp> comp;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
