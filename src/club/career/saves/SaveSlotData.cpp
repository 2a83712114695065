#include "club/career/saves/SaveSlotData.h"

#include "club/career/UserData.h"
#include "club/tables/Team.h"
#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void SaveSlotData::SlotMetaData::Describe(TypeBuilder<SlotMetaData>& type) {
  using T = SlotMetaData;
  type.Fields<&T::teamFullName, &T::teamShortName, &T::teamActiveDays, &T::teamNum>();
}

void SaveSlotData::Describe(TypeBuilder<SaveSlotData>& type) {
  using T = SaveSlotData;
  type.Fields<&T::totalWinCount, &T::totalSeasonCompleteCount, &T::totalSeasonWinCount, &T::lastSelected>();
  type.Field<&T::slot>().SavedAsArray();
}

std::string SaveSlotData::GetTeamShortName(int slotNum) const {
  const std::string& name = slot.at(slotNum).teamShortName;
  return name.empty() ? Team::list.at(slotNum)->defaultShortName : name;
}

std::string SaveSlotData::GetTeamFullName(int slotNum) const {
  const std::string& name = slot.at(slotNum).teamFullName;
  return name.empty() ? Localization::Get(Team::list.at(slotNum)->defaultFullName) : name;
}

int SaveSlotData::GetTeamNum(int slotNum) const {
  const int teamNum = slot.at(slotNum).teamNum;
  return teamNum >= 0 && teamNum < int(Team::list.size()) ? teamNum : slotNum;
}

// A default name is left empty, so that it follows the language, unless the career has chosen another slot's club.
void SaveSlotData::UpdateSlot(int slotNum, const UserData& career) {
  const TeamVal& team = *career.MyTeam();
  const bool isOwnClub = career.teamNum == slotNum;
  slot.at(slotNum) = {isOwnClub ? team.name : career.GetTeamFullName(),
                      isOwnClub ? team.shortName : career.GetTeamShortName(),
                      career.timeTick.Value() / PrefTycoon::Instance->tickPerDay + 1, career.teamNum};
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
