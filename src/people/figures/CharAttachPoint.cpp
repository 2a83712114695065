/*
 * Hangs props under the figure's attachPoint nodes by index and clears them again, one place at a
 * time or all together.
 */
#include "people/figures/CharAttachPoint.h"

#include "core/utility/TransformExtension.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor {

void CharAttachPoint::Describe(TypeBuilder<CharAttachPoint>& type) {
  type.Base<Component>();
  type.Field<&CharAttachPoint::attachPoint>();
}

void CharAttachPoint::Attach(int index, Handle<Node> obj, Vec3 offset, Vec3 rotation) {
  // An index outside attachPoint throws. Props already there stay, so replacing one takes a
  // RemoveAttach first.
  obj->SetParent(attachPoint.at(index), false);
  obj->SetLocalPosition(offset);
  obj->SetLocalEuler(rotation);
}

void CharAttachPoint::RemoveAttach(int index) { TransformExtension::Clear(attachPoint.at(index)); }

void CharAttachPoint::RemoveAllAttach() {
  for (int index = 0; index < std::ssize(attachPoint); ++index) RemoveAttach(index);
}

}  // namespace VellPackage::Tycoon::Adoptor
