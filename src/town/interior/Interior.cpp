/*
 * Holds what a living room is furnished with: surface colours and materials, and one record per
 * piece. A piece stores its catalogue id and looks the row up on demand, while its position and
 * angles are relative to the room's anchor.
 */
#include "town/interior/Interior.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "town/DataRule.h"
#include "town/Uid.h"
#include "town/interior/InteriorItem.h"
#include "town/interior/InteriorManager.h"

namespace VellPackage::Tycoon {

void InteriorItemVal::Describe(TypeBuilder<InteriorItemVal>& type) {
  using T = InteriorItemVal;
  type.Fields<&T::interiorId, &T::uid, &T::pos, &T::rot, &T::color1, &T::color2>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

int InteriorItemVal::MakeUID() { return NextUID(lastUID); }

InteriorItemVal::InteriorItemVal(std::string interiorId, Vec3 pos, Vec3 rot, Color color1, Color color2)
    : interiorId(std::move(interiorId)), uid(MakeUID()), pos(pos), rot(rot), color1(color1), color2(color2) {}

// Goes through the constructor above, so this piece draws a fresh uid too.
InteriorItemVal::InteriorItemVal(const InteriorItem* interior)
    : InteriorItemVal(interior->id, Vec3(0), Vec3(0), interior->color1.defaultColor, interior->color2.defaultColor) {}

const InteriorItem* InteriorItemVal::Const() const { return InteriorItem::dict.at(interiorId); }

void InteriorItemVal::CheckData() const {
  // Uses Find, where Const() uses at, so that an unknown id can be reported with its name.
  CheckRule(InteriorItem::Find(interiorId) != nullptr, "no such furniture: " + interiorId);
}

void Interior::Describe(TypeBuilder<Interior>& type) {
  using T = Interior;
  type.Fields<&T::wallColor, &T::wallMatId, &T::floorColor, &T::floorMatId, &T::itemData, &T::rewardAdViewCount,
              &T::interiorTicket>();
}

// Needs the room's scene to be loaded, since the anchor there turns local positions into world
// ones. The result follows the order of itemData, and is empty for an unfurnished room.
std::vector<Vec3> Interior::GetFurnuturePos() const {
  const Handle<InteriorManager> room = Scenes::FindComponent<InteriorManager>();
  std::vector<Vec3> positions;
  for (const Ref<InteriorItemVal>& item : itemData)
    positions.push_back(room->furnitureAnchor->LocalToWorld(item->pos.Vector()));
  return positions;
}

}  // namespace VellPackage::Tycoon
