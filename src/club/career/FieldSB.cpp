/*
 * Sets up the club's starting town, gives houses the contents that their kind needs, and decides
 * which houses may go. Contents are chosen by house id, and an id that matches no branch leaves
 * contentsData as it was.
 */
#include "club/career/FieldSB.h"

#include "club/career/UserData.h"
#include "club/houses/HouseGiftShopInfo.h"
#include "club/houses/Training.h"
#include "club/tables/PrefSoftBall.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Cloner.h"
#include "people/items/HouseBeautyInfo.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

Ref<Interior> FurnishedRoom() {
  const Ref<Interior> room = Clone(PrefTycoon::Instance->defaultInteriorData);
  // The clone carries the template's uids, so each piece gets a new one to keep two rooms from
  // sharing them.
  for (const Ref<InteriorItemVal>& piece : room->itemData) piece->uid = InteriorItemVal::MakeUID();
  return room;
}

}  // namespace

void FieldSB::MakeDefaultData(FieldSize size) {
  fieldSize = size;
  houseDatas.clear();
  Init();
  AddNewHouse("hLobby01", {0, 0});
  AddNewHouse("hLiving", {0, 1});
}

void FieldSB::InitHouseInfo(const Ref<HouseVal>& houseVal) {
  const std::string& id = houseVal->houseID;
  if (id == "hGift01") houseVal->contentsData = MakeRef<HouseGiftShopInfo>();
  if (id == "hTraining01") houseVal->contentsData = MakeRef<HouseTrainingInfo>();
  if (id == "hBeauty01") houseVal->contentsData = MakeRef<HouseBeautyInfo>(houseVal);
  if (id == "hLiving") houseVal->contentsData = FurnishedRoom();
}

void FieldSB::UpgradeHouseInfo(const Ref<HouseVal>& houseVal) {
  // Matches every id containing "hBeauty", and replaces the old contents with an object built anew
  // from the house.
  if (Contains(houseVal->houseID, "hBeauty")) houseVal->contentsData = MakeRef<HouseBeautyInfo>(houseVal);
}

bool FieldSB::IsRemovableHouse(const Ref<HouseVal>& houseVal) const {
  if (Contains(houseVal->houseID, "hLobby")) return false;
  if (houseVal->houseID != "hLiving") return true;
  // Counts the beds without this room: at 4 per room, 3 rooms leave 8, so 8 players allow removal
  // and 9 prevent it.
  const int bedsLeft = PrefSoftBall::Instance->capacityPerLivingRoom * (GetHouseNum("hLiving") - 1);
  return bedsLeft >= std::ssize(UserData::Instance->MyTeam()->allPlayer);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
