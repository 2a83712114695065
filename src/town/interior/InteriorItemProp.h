#pragma once

#include "engine/scene/Component.h"
#include "town/interior/Interior.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace VellPackage {
class MeshVertexColor;
}

namespace VellPackage::Tycoon {

// A piece of furniture in the room.
class InteriorItemProp : public Component {
 public:
  static void Describe(TypeBuilder<InteriorItemProp>& type);

  // Shows the record's two colours.
  void Init(Ref<InteriorItemVal> item);
  const Ref<InteriorItemVal>& itemVal() const { return _itemVal; }

  // The colliders are off while the piece is being moved.
  void ColliderOff() { EnableColliders(false); }
  void ColliderOn() { EnableColliders(true); }

  std::vector<Handle<Collider>> areaCollider;
  Handle<Renderer> itemRenderer;
  Handle<MeshVertexColor> vColor;

 private:
  void EnableColliders(bool enabled);

  Ref<InteriorItemVal> _itemVal;
};

}  // namespace VellPackage::Tycoon
