#pragma once

#include "people/actions/FieldActionPoint.h"

namespace VellPackage::Tycoon::Adoptor {

// Several action points that the player picks as one, such as the seats of a sofa. It stands beside a collider.
class FieldActionGroup : public Component {
 public:
  static void Describe(TypeBuilder<FieldActionGroup>& type);

  // One of them at random.
  Handle<FieldActionPoint> GetPoint() const;
  // Takes every point at and below its node.
  void GrabFieldActionPoint();

  std::vector<Handle<FieldActionPoint>> actionPoint;
  Handle<Node> pointMarkerAnchor;
};

// Beside a collider: the point that a tap on it means.
class FieldActionColliderLink : public Component {
 public:
  static void Describe(TypeBuilder<FieldActionColliderLink>& type);

  Handle<FieldActionPoint> actionPoint;
};

}  // namespace VellPackage::Tycoon::Adoptor
