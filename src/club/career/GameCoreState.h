#pragma once

#include <optional>

#include "core/events/VellAction.h"
#include "core/model/ModelStable.h"
#include "core/save/FileManager.h"
#include "engine/base/clock/DateTime.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Sponsor;
class UserData;

// Owns the career: loads it, saves it, and answers the game clock and the wall clock on its behalf.
class GameCoreState : public ModelStable<GameCoreState> {
 public:
  static void Describe(TypeBuilder<GameCoreState>& type);

  static inline VellAction<> OnUserDataSaveEnter;
  static inline VellAction<> OnUserDataSaveExit;
  static inline VellAction<> OnRealNewDay;
  static inline VellAction<> OnRewardAdTimeGet;
  static inline VellAction<> OnAttRewardGet;
  // The career has changes that the next full game hour should save.
  static inline bool isModified = false;
  // The slot index has changes that could not be written.
  static inline bool isSlotDataModified = false;
  static inline bool timeEventIsInited = false;

  void Init() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Loads the career of SaveSlotData::lastSelected, or starts one there.
  void LoadUserData();
  // With the starting values of the data and that slot's club; Init makes the rest.
  Ref<UserData> MakeNewCareer(int slotNum) const;
  // Makes `career` the one in use, and the one that the current slot saves.
  void InstallUserData(const Ref<UserData>& career);
  // "userData", followed by the slot's number from slot 1 on.
  std::string SaveName() const;
  // What the player should hear about the last load: a career that was set aside or kept, and which one is played
  // instead, or a clock behind the day that the career was last played; empty when there is nothing to tell. Taking it
  // empties it.
  std::string TakeLoadNotice();

  void SaveUserData();
  // Saves with the clock a little behind, for a save in the middle of a match.
  void SaveUserDataWithPrevTick();
  void SaveSaveSlotData();
  // Copies what lives outside the career (uid counters, timers) into it.
  void LightSaveUserData();
  // Saves a modified career, unless a tutorial is running.
  static void SaveDataWithModifiedFlag();
  // Writes again what a save could not write, as soon as the disk takes it (tried every few seconds) and at quit, so
  // that a reward that was shown is not lost with the hours before the next save.
  static void RetryFailedSave();
  static void SaveFailedAtQuit();
  // While the last write of the career or the slot index failed, until one goes through.
  static bool IsSaveFailing() { return isRetryDue; }
  static void UncheckDataModified() { isModified = false; }
  static void CheckRealNewDay();

  void OnTimeTickChange(int tick);
  void OnNewDayStart();
  void OnDayNoon();
  void RealNewDayStart();
  void OnTutorialEnd(const std::string& name);
  // The chance that the sponsor makes an offer at noon.
  static float GetSponsorOfferRatio(const Sponsor& row);

  // In data: what a new career starts with.
  Ref<UserData> userData;

 private:
  void LoadSaveSlotData();
  void WriteCareer();
  // Tells the player once when saving starts to fail.
  void NoteWrite(bool isWritten);

  Ref<UserData> newCareerTemplate;
  int currentSlot = -1;
  bool isSaveFailing = false;
  // A write failed, and what it held is still unwritten.
  static inline bool isRetryDue = false;
  static inline float nextRetryTime = 0;
  FileManager::ReadReport loadReport;
  // The day that the career was last played, while the clock shows an earlier one.
  static inline std::optional<DateTime> clockBehindDay;
  // Where a damaged slot index was kept, when the index was made again from the careers; else empty.
  std::string rebuiltIndexKeptAs;
  // Where the slot index lies when a newer version wrote it; empty once told.
  std::string newerIndexAs;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
