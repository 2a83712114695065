/*
 * Keeps the town's houses in one list and mirrors them in two look-ups, one by uid and one by
 * family. Adding and removing a house go through all three, so they stay in step as long as
 * callers use these methods. After a load only the list is there, and Init has to run before a uid
 * can be found. Side bonuses are worked out in a separate pass, which neither adding, upgrading
 * nor removing a house starts.
 */
#include "town/field/Field.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon {
namespace {

// Null for a house in no group.
const char* GroupOf(const std::string& houseID) {
  // This family is matched by its whole id and the others by a part of it, so "hGym02" belongs to
  // "hGym". The first match wins.
  if (houseID == "hLiving") return "hLiving";
  for (const char* group :
       {"hBeauty", "hBowling", "hBroadcast", "hDisco", "hGift", "hGym", "hLobby", "hLounge", "hSwim", "hTraining"}) {
    if (Contains(houseID, group)) return group;
  }
  return nullptr;
}

bool AreNeighbours(const HouseVal& first, const HouseVal& second) {
  return Field::IsNearPos(first.pos, second.pos, first.Const()->houseAreaType, second.Const()->houseAreaType);
}

}  // namespace

void Field::Describe(TypeBuilder<Field>& type) {
  using T = Field;
  type.Fields<&T::fieldSize, &T::houseDatas, &T::peopleInField, &T::playerInField>();
}

void Field::Init() {
  ClearLookUps();
  for (const Ref<HouseVal>& house : houseDatas) AddToLookUps(house);
}

void Field::Reset() {
  ClearLookUps();
  houseDatas.clear();
  peopleInField.clear();
  playerInField.clear();
}

void Field::ClearLookUps() {
  houseDict.clear();
  // The lists themselves stay, since callers hold on to them.
  for (auto& [name, houses] : houseGroup) houses.clear();
}

void Field::AddToLookUps(const Ref<HouseVal>& house) {
  // The uid is the key of the dictionary, so a second house with the same uid could never be
  // looked up.
  if (!houseDict.emplace(house->uid, house).second) Fail("two houses have the uid " + std::to_string(house->uid));
  AddHouseToGroup(house);
}

Ref<HouseVal> Field::AddNewHouse(const std::string& houseID, HousePos pos) {
  const Ref<HouseVal> house = MakeRef<HouseVal>(houseID, pos, nullptr);
  // The hook runs while the house is in neither the list nor the look-ups, so an override must
  // work on the record it is handed and not search for it by uid.
  InitHouseInfo(house);
  AddToLookUps(house);
  houseDatas.push_back(house);
  return house;
}

Ref<HouseVal> Field::UpgradeHouse(int uid) { return UpgradeHouse(GetHouseVal(uid)); }

Ref<HouseVal> Field::UpgradeHouse(Ref<HouseVal> house) {
  // A house at its top grade would be left with an id that names no row.
  if (house->Const()->upgradedHouse.empty()) return house;
  // Only the id changes: uid, position and people stay. Const() notices that its cached row has
  // another id and fetches the new one, so the hook below already sees the upgraded row.
  house->houseID = house->Const()->upgradedHouse;
  UpgradeHouseInfo(house);
  return house;
}

void Field::RemoveHouse(int uid) { RemoveHouse(GetHouseVal(uid)); }

void Field::RemoveHouse(Ref<HouseVal> house) {
  // The parameter is a copy of the reference. It still names this house after the list has shifted
  // its elements, even if the caller passed an element of that very list.
  houseDict.erase(house->uid);
  std::erase(houseDatas, house);
  RemoveHouseFromGroup(house);
}

int Field::GetHouseNum(const std::string& houseID) const {
  return std::ranges::count_if(houseDatas, [&](const auto& house) { return Contains(house->houseID, houseID); });
}

int Field::GetHouseNumOfEffect(EffectType type) const {
  return std::ranges::count_if(houseDatas, [&](const auto& house) { return house->Const()->HasEffect(type); });
}

std::vector<int> Field::GetHouseUIDList(const std::string& houseID) const {
  std::vector<int> uids;
  for (const Ref<HouseVal>& house : houseDatas) {
    if (Contains(house->houseID, houseID)) uids.push_back(house->uid);
  }
  return uids;
}

bool Field::IsHouseExist(const std::string& prefixId, int grade, bool includeAboveGrade) const {
  return std::ranges::any_of(houseDatas, [&](const Ref<HouseVal>& house) {
    const int houseGrade = house->Const()->grade;
    // Grades count from 0. Asking for "hGym" at grade 1 finds a house of grade 1, and one of grade
    // 2 only with includeAboveGrade.
    return Contains(house->houseID, prefixId) && (includeAboveGrade ? houseGrade >= grade : houseGrade == grade);
  });
}

Ref<HouseVal> Field::GetHouseVal(int uid) const {
  const auto found = houseDict.find(uid);
  return found == houseDict.end() ? nullptr : found->second;
}

Field::Houses Field::GetArbeitHouses() const {
  Houses houses;
  for (const Ref<HouseVal>& house : houseDatas) {
    if (house->Const()->arbeitOption.maxJobCount > 0) houses.push_back(house);
  }
  return houses;
}

// An unknown name gets a new empty list. References into a std::map survive later insertions,
// which lets callers keep the result.
Field::Houses& Field::GetHouseGroupList(const std::string& groupName) { return houseGroup[groupName]; }

void Field::AddHouseToGroup(const Ref<HouseVal>& house) {
  if (const char* group = GroupOf(house->houseID)) GetHouseGroupList(group).push_back(house);
}

void Field::RemoveHouseFromGroup(Ref<HouseVal> house) {
  if (const char* group = GroupOf(house->houseID)) std::erase(GetHouseGroupList(group), house);
}

void Field::UpdateHouseSideBonus() {
  for (const Ref<HouseVal>& house : houseDatas) {
    // Starting from zero lets the pass be repeated without adding the same neighbours twice.
    house->sideBonueEffect = 0;
    for (const Ref<HouseVal>& other : houseDatas) {
      if (other != house && AreNeighbours(*house, *other))
        house->sideBonueEffect += house->Const()->GetSideBonusEffectWith(other->Const());
    }
  }
}

// A house covers its first row and as many more as its type says. With type 1 at (2,3) and type 0
// at (3,4), row 3 gives a distance of 2 but row 4 gives 1, so they are neighbours. Cells that
// touch only at a corner are 2 apart and do not count.
bool Field::IsNearPos(HousePos pos1, HousePos pos2, int houseType1, int houseType2) {
  for (int row1 = pos1.y; row1 <= pos1.y + houseType1; ++row1) {
    for (int row2 = pos2.y; row2 <= pos2.y + houseType2; ++row2) {
      if (std::abs(pos1.x - pos2.x) + std::abs(row1 - row2) == 1) return true;
    }
  }
  return false;
}

}  // namespace VellPackage::Tycoon
