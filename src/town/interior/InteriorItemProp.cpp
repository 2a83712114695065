/*
 * Ties a furniture model in the room to its record, paints it in the record's colours and switches
 * all its area colliders together.
 */
#include "town/interior/InteriorItemProp.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "ui/recolor/MeshVertexColor.h"

namespace VellPackage::Tycoon {

void InteriorItemProp::Describe(TypeBuilder<InteriorItemProp>& type) {
  using T = InteriorItemProp;
  type.Base<Component>();
  type.Fields<&T::areaCollider, &T::itemRenderer, &T::vColor>();
}

void InteriorItemProp::Init(Ref<InteriorItemVal> item) {
  _itemVal = std::move(item);
  // Reads through the member, since the parameter was moved from above.
  vColor->UpdateColor(_itemVal->color1.Color(), _itemVal->color2.Color());
}

void InteriorItemProp::EnableColliders(bool enabled) {
  for (const Handle<Collider> collider : areaCollider) collider->SetEnabled(enabled);
}

}  // namespace VellPackage::Tycoon
