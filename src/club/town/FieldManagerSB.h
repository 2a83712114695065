#pragma once

#include "town/view/FieldManager.h"

namespace engine {
class BoxCollider;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The club's town on screen: the street and the neighbourhood follow its size, and growing it has a price.
class FieldManagerSB : public FieldManager {
 public:
  static void Describe(TypeBuilder<FieldManagerSB>& type);

  void RedrawField() override;
  void RedrawFieldExceptHouse() override;
  Cost GetExpandCost(int side) const override;
  void MakeFieldAligndedCollider() override;
  void RebuildBgFloor();
  void RepositionBuilding();

  Handle<Node> bgFloorAnchor;
  // Turned a quarter, so that their z runs along the street.
  Handle<Node> topSideAsphalt, bottomSideAsphalt, road;
  Handle<Node> leftBuilding, rightBuilding;
  // How much longer and wider than the town the ground is.
  float asphaltLenghtExtend = 0, asphaltWidthExtend = 0;
  Handle<BoxCollider> peopleWanderArea;
  // What people walk on, from fence to fence.
  Handle<BoxCollider> townGround;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
