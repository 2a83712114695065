/*
 * Names the fields by which the town's extent and a single cell are read and written.
 */
#include "town/field/HousePos.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon {

void FieldSize::Describe(TypeBuilder<FieldSize>& type) {
  type.Fields<&FieldSize::left, &FieldSize::right, &FieldSize::forward>();
}

void HousePos::Describe(TypeBuilder<HousePos>& type) { type.Fields<&HousePos::x, &HousePos::y>(); }

}  // namespace VellPackage::Tycoon
