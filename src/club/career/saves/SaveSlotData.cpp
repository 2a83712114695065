/*
 * Vets a slot index read from the disk, answers what each slot shows, and rewrites a slot's entry
 * from its career. An entry keeps an empty name or a club of -1 to mean the default, and the
 * getters resolve these against the club table. Slot numbers are used with `at`, so one outside
 * `slot` throws.
 */
#include "club/career/saves/SaveSlotData.h"

#include <climits>

#include "club/career/UserData.h"
#include "club/tables/Team.h"
#include "core/local/Localization.h"
#include "core/platform/Debug.h"
#include "engine/reflect/Bounds.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void SaveSlotData::SlotMetaData::Describe(TypeBuilder<SlotMetaData>& type) {
  using T = SlotMetaData;
  type.Fields<&T::teamFullName, &T::teamShortName, &T::teamActiveDays, &T::teamNum>();
}

void SaveSlotData::Describe(TypeBuilder<SaveSlotData>& type) {
  using T = SaveSlotData;
  // The totals open the clubs' slots.
  type.Field<&T::totalWinCount>().Range(0, INT_MAX);
  type.Field<&T::totalSeasonCompleteCount>().Range(0, INT_MAX);
  type.Field<&T::totalSeasonWinCount>().Range(0, INT_MAX);
  type.Field<&T::lastSelected>();
  type.Field<&T::slot>().SavedAsArray();
}

// The unknown member is tested first, so an index that also breaks a bound counts as newer, not as
// refused.
SaveVerdict SaveSlotData::Judge(const SaveSlotData& index, const std::string& unknownMember) {
  if (!unknownMember.empty()) {
    LogWarning("The slot index is not played: its member " + unknownMember + " is unknown here.");
    return SaveVerdict::Newer;
  }
  const std::optional<engine::Breach> breach = engine::FindBreach(index);
  if (!breach) return SaveVerdict::Accepted;
  LogWarning("The slot index is not played: its member " + breach->member + " is not " + breach->what + ".");
  return SaveVerdict::Refused;
}

std::string SaveSlotData::GetTeamShortName(int slotNum) const {
  const std::string& name = slot.at(slotNum).teamShortName;
  return name.empty() ? Team::list.at(slotNum)->defaultShortName : name;
}

std::string SaveSlotData::GetTeamFullName(int slotNum) const {
  const std::string& name = slot.at(slotNum).teamFullName;
  return name.empty() ? Localization::Get(Team::list.at(slotNum)->defaultFullName) : name;
}

// A number outside the club table falls back to the slot's own: with 12 clubs, 11 stands, while -1
// and 12 both give `slotNum`.
int SaveSlotData::GetTeamNum(int slotNum) const {
  const int teamNum = slot.at(slotNum).teamNum;
  return teamNum >= 0 && teamNum < int(Team::list.size()) ? teamNum : slotNum;
}

// A default name is left empty, so that it follows the language, unless the career has chosen another slot's club.
void SaveSlotData::UpdateSlot(int slotNum, const UserData& career) {
  const TeamVal& team = *career.MyTeam();
  const bool isOwnClub = career.teamNum == slotNum;
  // The whole entry is replaced. Days count from 1, which keeps 0 for a slot never saved: at 100
  // ticks a day, tick 250 gives 250 / 100 + 1 = 3.
  slot.at(slotNum) = {isOwnClub ? team.name : career.GetTeamFullName(),
                      isOwnClub ? team.shortName : career.GetTeamShortName(),
                      career.timeTick.Value() / PrefTycoon::Instance->tickPerDay + 1, career.teamNum};
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
