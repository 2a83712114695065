#pragma once

#include <map>
#include <unordered_map>

#include "town/field/HouseVal.h"

namespace VellPackage::Tycoon {

// The saved town: its size and its houses. It changes the data only and checks no placement.
class Field : public Record {
 public:
  using Houses = std::vector<Ref<HouseVal>>;

  static void Describe(TypeBuilder<Field>& type);

  static inline Ref<Field> Instance;

  // Rebuilds the look-ups, which are not saved.
  virtual void Init();
  // Removes everything but the size.
  virtual void Reset();
  virtual void MakeDefaultData(FieldSize /*fieldSize*/) {}
  // Called for a new house before it is added, and after an upgrade.
  virtual void InitHouseInfo(const Ref<HouseVal>& /*house*/) {}
  virtual void UpgradeHouseInfo(const Ref<HouseVal>& /*house*/) {}

  virtual Ref<HouseVal> AddNewHouse(const std::string& houseID, HousePos pos);
  virtual Ref<HouseVal> UpgradeHouse(int uid);
  virtual Ref<HouseVal> UpgradeHouse(Ref<HouseVal> house);
  virtual void RemoveHouse(int uid);
  virtual void RemoveHouse(Ref<HouseVal> house);
  virtual bool IsRemovableHouse(const Ref<HouseVal>& /*house*/) const { return true; }

  // A `houseID` or `prefixId` here matches every id that contains it.
  virtual int GetHouseNum(const std::string& houseID) const;
  virtual int GetHouseNumOfEffect(EffectType type) const;
  virtual std::vector<int> GetHouseUIDList(const std::string& houseID) const;
  bool IsHouseExist(const std::string& prefixId, int grade, bool includeAboveGrade) const;

  // Empty for an unknown uid.
  Ref<HouseVal> GetHouseVal(int uid) const;
  Houses GetArbeitHouses() const;

  // The live list of a family such as "hTraining"; later houses appear in it.
  Houses& GetHouseGroupList(const std::string& groupName);
  void AddHouseToGroup(const Ref<HouseVal>& house);
  void RemoveHouseFromGroup(Ref<HouseVal> house);

  void UpdateHouseSideBonus();
  // Whether two houses share an edge; the types are their `houseAreaType`.
  static bool IsNearPos(HousePos pos1, HousePos pos2, int houseType1, int houseType2);

  FieldSize fieldSize;
  // In the order they were built.
  Houses houseDatas;
  // People uids of everyone out of doors, the club's players included.
  std::vector<int> peopleInField;
  // Part of the save, but never filled.
  std::vector<int> playerInField;

 private:
  void ClearLookUps();
  void AddToLookUps(const Ref<HouseVal>& house);

  std::map<std::string, Houses> houseGroup;
  std::unordered_map<int, Ref<HouseVal>> houseDict;
};

}  // namespace VellPackage::Tycoon
