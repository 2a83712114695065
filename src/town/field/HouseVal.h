#pragma once

#include "people/crowd/People.h"
#include "town/field/House.h"
#include "town/field/HousePos.h"

namespace VellPackage::Tycoon {

enum class HouseStateType { Active, Suspended, UnderConstruct };
void Describe(EnumBuilder<HouseStateType>& type);

// A house that stands in the town.
class HouseVal : public Record {
 public:
  static void Describe(TypeBuilder<HouseVal>& type);

  static inline int lastUID = 0;
  static int MakeUID();

  explicit HouseVal(Blank) {}
  HouseVal(std::string houseID, HousePos pos, Ref<Object> contents);

  // The catalogue row, which follows `houseID`.
  const House* Const() const;
  bool HasSpaceTo(const Ref<Adoptor::People>& p) const;

  // Each answers whether it did anything. ArbeitGet pays for a finished job.
  bool ArbeitStart();
  bool ArbeitStop();
  bool ArbeitGet();

  std::string houseID;
  int uid = 0;
  HouseStateType state = HouseStateType::Active;
  // Its first cell.
  HousePos pos;
  // People uids of the club's players and of the visitors inside.
  std::vector<int> playerInHouse, peopleInHouse;
  // By family: a shop's books, the machines, the day's hair styles or the furniture.
  Ref<Object> contentsData;
  int lastEffectTick = 0;
  ArbeitPlayer arbeitPlayer;
  // The sum of what its neighbours give it.
  float sideBonueEffect = 0;

 private:
  mutable const House* _const = nullptr;
};

}  // namespace VellPackage::Tycoon
