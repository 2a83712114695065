#pragma once

#include "core/Prelude.h"
#include "core/save/SaveVerdict.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UserData;

// The index of the save slots, and the totals over all careers that open them. Slot n belongs to club n.
class SaveSlotData : public Record {
 public:
  struct SlotMetaData {
    static void Describe(TypeBuilder<SlotMetaData>& type);

    std::string teamFullName;  // Empty for the club table's.
    std::string teamShortName;
    int teamActiveDays = 0;  // 0 for a slot that was never saved.
    // The club that the slot's career chose at its founding; -1, as in older files, for the slot's own.
    int teamNum = -1;
  };

  static void Describe(TypeBuilder<SaveSlotData>& type);

  static inline Ref<SaveSlotData> Instance;

  // What a slot index read from the disk is: newer when it holds a member unknown here, refused when a member lies
  // outside its bounds (it is then made again from the careers), else played. The load mends its selection.
  static SaveVerdict Judge(const SaveSlotData& index, const std::string& unknownMember);

  std::string GetTeamShortName(int slotNum) const;
  std::string GetTeamFullName(int slotNum) const;
  // The row of the club table whose emblem the slot shows.
  int GetTeamNum(int slotNum) const;
  // Takes the slot's names, club and days from its career.
  void UpdateSlot(int slotNum, const UserData& career);

  int totalWinCount = 0;
  int totalSeasonCompleteCount = 0;
  int totalSeasonWinCount = 0;
  int lastSelected = 0;
  std::vector<SlotMetaData> slot;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
