#pragma once

#include "town/effects/UnlockCond.h"

namespace VellPackage::Tycoon {

namespace Adoptor {
class Character;
}
class HouseVal;

// The game's rules as the town sees them. One object serves every layer; the answers here are those of a town without
// a game, and refuse where they can.
class SharedControl : public Object {
 public:
  static void Describe(TypeBuilder<SharedControl>& type);

  static inline Ref<SharedControl> Instance;

  static bool IsAvailableSlot(int slotNum);
  static bool IsLocked(const std::vector<UnlockCond>& cond);
  static void RedrawField();

  // The town's modes, for the game flow.
  static void EnterInterior();
  static void ExitInterior();
  // Answers with "BUILD_MODE" or "NORMAL".
  static void BranchBuildMode();

  virtual int GetTrainingHardType() { return 0; }
  // The least condition a player needs to act in a house.
  virtual int GetActRequireCond() { return 0; }
  virtual bool mIsAvailableSlot(int /*slotNum*/) { return true; }
  virtual void mRedrawField();
  virtual bool mIsLocked(const std::vector<UnlockCond>& /*cond*/) { return true; }
  // As mIsLocked, but a house grade is asked of this house alone.
  virtual bool mIsLockedHouseDependent(const Ref<HouseVal>& /*houseVal*/, const std::vector<UnlockCond>& /*cond*/) {
    return true;
  }
  virtual std::string GetUnlockCondString(const std::vector<UnlockCond>& /*cond*/) { return ""; }
  virtual void RemoveAllPeopleInHouse(const Ref<HouseVal>& /*house*/) {}
  virtual std::string GetLeagueNum(int /*num*/) { return ""; }
  virtual std::string GetEffectOptionMagnitudeStr(float /*magnitude*/, float /*multiplier*/) { return ""; }
  virtual std::string GetEffectOptionMagnitudeGradeStr(int /*grade*/) { return ""; }
  virtual void SetDataModifiedFlag(bool /*flag*/) {}
  virtual void SaveTycoonGame() {}
  // False while an event's notice is about to open.
  virtual bool IsSafeTick() { return false; }
  virtual bool IsTutorialTimePausePhase() { return false; }
  virtual bool IsTutorialPhase() { return false; }

  // What every worker earns on top of a job's salary.
  virtual int64_t GetJobPayBonus() { return 0; }
  // Whether a worker gives up the job once it is paid.
  virtual bool IsLeavingJob(const Ref<Adoptor::Character>& /*worker*/) { return false; }
  // The house where this one works is being pulled down.
  virtual void UnlinkWorker(const Ref<Adoptor::Character>& /*worker*/) {}
};

}  // namespace VellPackage::Tycoon
