#pragma once

#include "core/events/Values.h"

namespace VellPackage::Tycoon {

class InteriorItem;

// A piece of furniture that stands in a room.
class InteriorItemVal : public Record {
 public:
  static void Describe(TypeBuilder<InteriorItemVal>& type);

  static inline int lastUID = 0;
  static int MakeUID();

  explicit InteriorItemVal(Blank) {}
  InteriorItemVal(std::string interiorId, Vec3 pos, Vec3 rot, Color color1, Color color2);
  // At the origin, in the row's own colours.
  explicit InteriorItemVal(const InteriorItem* interior);

  const InteriorItem* Const() const;

  std::string interiorId;
  int uid = 0;
  // Position and Euler angles under the room's furniture anchor.
  VellVector3 pos, rot;
  VellColor color1, color2;

 private:
  void CheckData() const;
};

// The furnishing of one living room.
class Interior : public Record {
 public:
  static void Describe(TypeBuilder<Interior>& type);

  // Where the pieces stand in the loaded room, in world space.
  std::vector<Vec3> GetFurnuturePos() const;

  VellColor wallColor;
  std::string wallMatId;
  VellColor floorColor;
  std::string floorMatId;
  std::vector<Ref<InteriorItemVal>> itemData;
  int rewardAdViewCount = 0;
  // Pieces that may still be installed.
  int interiorTicket = 0;
};

}  // namespace VellPackage::Tycoon
