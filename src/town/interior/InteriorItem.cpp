/*
 * Binds the furniture catalogue's rows to their fields, finds their art after loading and checks
 * the model. Rows that also name a material build on the same description.
 */
#include "town/interior/InteriorItem.h"

#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "town/RowArt.h"

namespace VellPackage::Tycoon {

void Describe(EnumBuilder<InteriorItemType>& type) {
  using enum InteriorItemType;
  type.Values<OnFloor, OnFloorTable, OnWall>();
}

void InteriorItem::Describe(TypeBuilder<InteriorItem>& type) {
  using T = InteriorItem;
  type.Base<ModelList<InteriorItem>>();
  type.Field<&T::type>();
  type.Field<&T::nameCode>().Names("text");
  type.Field<&T::showcaseSpr>();
  type.OptionalFields<&T::playablePrefab>();
  type.Fields<&T::color1, &T::color2, &T::cost, &T::unlockCond>();
  type.AfterLoad<&T::FindArt>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

// Both names come from the row's id: a row "x" asks for the model "Furniture/x" and the icon "x".
void InteriorItem::FindArt() {
  RowArt::FindModel(playablePrefab, "Furniture/" + id);
  RowArt::FindIcon(showcaseSpr, id);
}

void InteriorItem::CheckData() const { RowArt::CheckModel(playablePrefab, "Furniture"); }

void InteriorMatChangeItem::Describe(TypeBuilder<InteriorMatChangeItem>& type) {
  // The inherited fields are described by the base, so only the material is added here.
  type.Base<InteriorItem>();
  type.Field<&InteriorMatChangeItem::mat>();
}

}  // namespace VellPackage::Tycoon
