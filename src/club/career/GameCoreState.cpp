#include "club/career/GameCoreState.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>

#include "club/career/UserData.h"
#include "club/career/saves/CareerCheck.h"
#include "club/career/saves/SaveSlotData.h"
#include "club/state/ShopState.h"
#include "club/tables/Team.h"
#include "core/fsm/AppQuitSave.h"
#include "core/local/Localization.h"
#include "core/save/FileManager.h"
#include "economy/store/PurchaseHandler.h"
#include "engine/base/Format.h"
#include "engine/base/clock/WallClock.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "engine/storage/UserFolders.h"
#include "engine/text/Markup.h"
#include "ui/toast/ToasterMessage.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr const char* kCareerName = "userData";
constexpr const char* kSlotIndexName = "slotData";
// Of "2024-03-09 14:05:00".
constexpr size_t kDateLength = 10;

// Saves go by name through the file cache, so a body that no file supplied needs an envelope there too.
void Cache(const std::string& name, const Ref<Object>& body) {
  FileManager::SetCachedFileData(name, MakeRef<FileData>(body));
}

bool Write(const std::string& name) { return FileManager::WriteCacheToInternalPath(name, true, false); }

// The saved career is told only when it was not the one that loaded.
std::string NoticeOf(const FileManager::ReadReport& report) {
  using Problem = FileManager::ReadReport::Problem;
  using Source = FileManager::ReadReport::Source;
  if (report.problem == Problem::None && report.newerBackup.empty()) return "";
  std::string notice;
  if (report.problem != Problem::None) {
    const char* what = report.problem == Problem::Newer ? "loadNewer" : "loadDamaged";
    notice = Format(Localization::Get(what), EscapeMarkup(report.keptAs)) + "\n";
  }
  if (!report.newerBackup.empty())
    notice += Format(Localization::Get("loadNewer"), EscapeMarkup(report.newerBackup)) + "\n";
  return notice + Localization::Get(report.source == Source::Backup ? "loadBackup" : "loadNewCareer");
}

// The career on the disk is judged as a cloud save is; the reason for a refusal goes to the log.
SaveVerdict JudgeSaved(const UserData& career, const std::string& unknownMember) {
  const CareerVerdict judged = Judge(career, unknownMember);
  if (judged.verdict != SaveVerdict::Accepted) LogWarning("The saved career is not played: " + judged.reason + ".");
  return judged.verdict;
}

std::string CareerName(int slot) { return slot > 0 ? kCareerName + std::to_string(slot) : kCareerName; }

// The slot's career as its main file or else its backup holds it; none when neither can be read.
Ref<FileData> ReadSlotCareer(int slot) {
  for (const char* suffix : {".bytes", "_backup.bytes"}) {
    const Ref<FileData> found =
        FileManager::ReadFileDataFromPath(FileManager::InternalPath() + "/" + CareerName(slot) + suffix);
    if (found && found->fileBody.As<UserData>()) return found;
  }
  return nullptr;
}

// An index that was lost is made again from the careers in the folder: each slot that holds one is open and named, the
// totals are at least what opened those slots and what their clubs won, and the career last written is selected.
void RebuildSlotIndex(SaveSlotData& index) {
  std::optional<DateTime> lastWritten;
  int64_t wins = 0;
  for (int slot = 0; slot < std::ssize(index.slot); ++slot) {
    const Ref<FileData> found = ReadSlotCareer(slot);
    if (!found) continue;
    const Team::UnlockCond& opened = Team::list.at(slot)->unlockCond;
    index.totalWinCount = std::max(index.totalWinCount, opened.winCount);
    index.totalSeasonCompleteCount = std::max(index.totalSeasonCompleteCount, opened.seasonCompleteCount);
    index.totalSeasonWinCount = std::max(index.totalSeasonWinCount, opened.seasonWinCount);
    if (!lastWritten || found->writeTime > *lastWritten) {
      lastWritten = found->writeTime;
      index.lastSelected = slot;
    }
    const UserData& career = *found->fileBody.As<UserData>();
    if (Judge(career, "").verdict != SaveVerdict::Accepted) continue;
    index.UpdateSlot(slot, career);
    wins += career.MyTeam()->totalWinCount;
  }
  index.totalWinCount = static_cast<int>(std::clamp<int64_t>(wins, index.totalWinCount, INT_MAX));
  LogWarning("The slot index was made again from the careers in the folder.");
}

// The store's transactions of the career on the disk, as it was read or last written.
std::set<std::string> savedTransactions;

void NoteSavedTransactions(const UserData& career) {
  savedTransactions = {career.grantedTransactions.begin(), career.grantedTransactions.end()};
}

// A start may bring thousands of purchases, so the running career's list is looked up through a set of its own.
class CareerPurchases final : public PurchaseLedger {
 public:
  void Install(const UserData& career) {
    granted = {career.grantedTransactions.begin(), career.grantedTransactions.end()};
  }
  bool IsGranted(const std::string& transactionId) const override { return granted.contains(transactionId); }
  void AddGranted(const std::string& transactionId) override {
    if (granted.insert(transactionId).second) UserData::Instance->grantedTransactions.push_back(transactionId);
  }
  bool IsSaved(const std::string& transactionId) const override { return savedTransactions.contains(transactionId); }

 private:
  std::set<std::string> granted;
};

CareerPurchases careerPurchases;

}  // namespace

void GameCoreState::Describe(TypeBuilder<GameCoreState>& type) {
  type.Base<ModelStableBase>();
  type.Field<&GameCoreState::userData>();
}

void GameCoreState::Init() {
  ModelStable::Init();
  if (!newCareerTemplate) newCareerTemplate = userData;
  PurchaseHandler::ledger = &careerPurchases;
  FileManager::RemoveStaleCopies();
  LoadSaveSlotData();
  LoadUserData();
  ShopState::leftState.SetValue(1);
  ShopState::rightState.SetValue(1);
}

void GameCoreState::LoadSaveSlotData() {
  Ref<SaveSlotData> index =
      FileManager::ReadFileBodyFromInternalPath<SaveSlotData>(kSlotIndexName, false, SaveSlotData::Judge);
  const FileManager::ReadReport read = FileManager::LastRead(kSlotIndexName);
  if (!index) {
    index = MakeRef<SaveSlotData>();
    Cache(kSlotIndexName, index);
  }
  index->slot.resize(Team::list.size());
  // One that a newer version wrote stays as it is: this run plays from an index made again, and never writes it.
  if (read.problem == FileManager::ReadReport::Problem::Newer) {
    RebuildSlotIndex(*index);
    newerIndexAs = read.keptAs;
  } else if (read.problem != FileManager::ReadReport::Problem::None) {
    RebuildSlotIndex(*index);
    rebuiltIndexKeptAs = read.keptAs;
    isSlotDataModified = true;
  }
  if (index->lastSelected < 0 || index->lastSelected >= std::ssize(index->slot)) index->lastSelected = 0;
  SaveSlotData::Instance = index;
}

void GameCoreState::LoadUserData() {
  const int previousSlot = std::exchange(currentSlot, SaveSlotData::Instance->lastSelected);
  Ref<UserData> career = FileManager::ReadFileBodyFromInternalPath<UserData>(SaveName(), true, JudgeSaved);
  loadReport = FileManager::LastRead(SaveName());
  if (career) {
    NoteSavedTransactions(*career);
  } else {
    savedTransactions.clear();  // Whatever else lies on the disk is no career of this slot.
  }
  if (!career) career = currentSlot == previousSlot ? userData : MakeNewCareer(currentSlot);
  if (career == userData) LightSaveUserData();
  InstallUserData(career);
  CheckRealNewDay();
  AppQuitSave::dataChagned = true;
}

Ref<UserData> GameCoreState::MakeNewCareer(int slotNum) const {
  const Ref<UserData> career = newCareerTemplate ? Clone(newCareerTemplate) : MakeRef<UserData>();
  career->teamNum = slotNum;
  return career;
}

void GameCoreState::InstallUserData(const Ref<UserData>& career) {
  UserData::Instance = userData = career;
  careerPurchases.Install(*career);
  Cache(SaveName(), career);
  career->Init();
}

// Put in words when it is shown, in the language of that moment.
std::string GameCoreState::TakeLoadNotice() {
  const std::string rebuilt = std::exchange(rebuiltIndexKeptAs, "");
  const std::string newerIndex = std::exchange(newerIndexAs, "");
  std::string notice = NoticeOf(std::exchange(loadReport, {}));
  if (!newerIndex.empty()) {
    notice =
        Format(Localization::Get("loadSlotsNewer"), EscapeMarkup(newerIndex)) + (notice.empty() ? "" : "\n" + notice);
  }
  if (const std::string options = engine::UserFolders::ConfigProblem(); !options.empty()) {
    const std::string unkept = Format(Localization::Get("optionsUnkept"), EscapeMarkup(options));
    notice = notice.empty() ? unkept : unkept + "\n" + notice;
  }
  if (!rebuilt.empty()) {
    notice =
        Format(Localization::Get("loadSlotsRebuilt"), EscapeMarkup(rebuilt)) + (notice.empty() ? "" : "\n" + notice);
  }
  const std::optional<DateTime> lastDay = std::exchange(clockBehindDay, std::nullopt);
  if (!lastDay) return notice;
  const std::string clock = Format(Localization::Get("clockBehind"), lastDay->ToString().substr(0, kDateLength));
  return notice.empty() ? clock : notice + "\n" + clock;
}

std::string GameCoreState::SaveName() const { return CareerName(currentSlot); }

// A clock put back before the last day played brings no new day until it passes that day again, since every turn of it
// back and forth would count one; the player is told why.
void GameCoreState::CheckRealNewDay() {
  const DateTime now = WallClock::Now();
  const DateTime lastDay = DateTime::FromOleDate(UserData::Instance->lastPlayDay).Date();
  clockBehindDay = now.Date() < lastDay ? std::optional(lastDay) : std::nullopt;
  if (now.Date() <= lastDay) return;
  UserData::Instance->lastPlayDay = now.ToOleDate();
  OnRealNewDay.Raise();
}

void GameCoreState::SaveUserData() {
  LogPlatform("save");
  WriteCareer();
}

void GameCoreState::SaveUserDataWithPrevTick() {
  constexpr int kTicksBack = 6;
  LogPlatform("save pre tick");
  ObservableInt& tick = userData->timeTick;
  tick.SetValue(tick.Value() - kTicksBack);
  WriteCareer();
  tick.SetValue(tick.Value() + kTicksBack);
}

void GameCoreState::LightSaveUserData() {
  userData->StoreUidCounters();
  userData->timerEntities = Timer::timerEntities;
}

// A failed write leaves the career modified, so that every game hour tries again; the player is told once. Nothing is
// written over a career that a newer version saved: the player was told so when it was read.
void GameCoreState::WriteCareer() {
  LightSaveUserData();
  if (FileManager::IsWrittenByNewer(SaveName())) {
    isModified = false;
    return;
  }
  OnUserDataSaveEnter.Raise();
  const bool isWritten = Write(SaveName());
  OnUserDataSaveExit.Raise();
  isModified = !isWritten;
  NoteWrite(isWritten);
  if (!isWritten) return;
  SaveSlotData::Instance->UpdateSlot(currentSlot, *userData);
  NoteSavedTransactions(*userData);
  if (PurchaseHandler::Instance) PurchaseHandler::Instance->OnCareerSaved();
}

// The same for the slot index, which the career's saves take along until it is written.
void GameCoreState::SaveSaveSlotData() {
  if (FileManager::IsWrittenByNewer(kSlotIndexName)) {
    isSlotDataModified = false;
    return;
  }
  isSlotDataModified = !Write(kSlotIndexName);
  NoteWrite(!isSlotDataModified);
}

void GameCoreState::NoteWrite(bool isWritten) {
  isRetryDue = isWritten ? isRetryDue && (isModified || isSlotDataModified) : true;
  if (isWritten) {
    isSaveFailing = isModified || isSlotDataModified;
  } else if (!isSaveFailing && ToasterMessage::Instance) {
    isSaveFailing = true;
    ToasterMessage::Instance->PopMessage(Localization::Get("saveFailed"), nullptr, "warn");
  }
}

void GameCoreState::SaveDataWithModifiedFlag() {
  if (!(isModified || isSlotDataModified) || !Instance || TutorialManager::Instance()->IsInTutorial()) return;
  if (isModified) Instance->SaveUserData();
  Instance->SaveSaveSlotData();
}

void GameCoreState::RetryFailedSave() {
  constexpr float kRetrySeconds = 5;
  if (!isRetryDue || Time::RealNow() < nextRetryTime) return;
  nextRetryTime = Time::RealNow() + kRetrySeconds;
  SaveDataWithModifiedFlag();
}

void GameCoreState::SaveFailedAtQuit() {
  if (isRetryDue) SaveDataWithModifiedFlag();
}

void GameCoreState::OnTutorialEnd(const std::string&) { isModified = true; }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
