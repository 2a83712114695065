/*
 * Saves object graphs as enciphered envelopes in the player's folder and reads them back, falling
 * back from the main file to the backup and then to a built-in default. Writes go to a copy that
 * is renamed into place. Reading and writing share two sets of main files: unreadable ones, which
 * are moved aside before their name is used again, and newer ones, which block writing. Reads
 * therefore come before writes: a file that has not been read is in neither set and is simply
 * replaced.
 */
#include "core/save/FileManager.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "core/save/SaveCipher.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/base/clock/WallClock.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"

namespace VellPackage {
namespace {

using Path = Disk::Path;

constexpr const char* kDefaultFolder = "data/";
constexpr const char* kExtension = ".bytes";
constexpr const char* kUnreadable = "_unreadable";
// RemoveStaleCopies knows unfinished files by this suffix, so a save's own name must not end in
// it.
constexpr const char* kCopySuffix = "_copy";
// The copies of unreadable main files kept for each name.
constexpr size_t kMostSetAside = 8;

using Verdict = FileManager::Verdict;
using ReadReport = FileManager::ReadReport;

// Main files that are there but could not be read. Each is moved aside before it would be overwritten.
std::set<Path> unreadableFiles;
// Main files that a newer version wrote. They stay as they are.
std::set<Path> newerFiles;
std::map<std::string, ReadReport> reports;

// The empty path, on which every operation fails, when the player has no folder.
Path MainFile(const std::string& name) { return UserFolders::DataFile(name + kExtension); }
// A save named "slot" uses slot.bytes, slot_copy.bytes and slot_backup.bytes, and
// slot_unreadable1.bytes and so on for what was set aside.
Path CopyFile(const std::string& name) { return MainFile(name + kCopySuffix); }
Path BackupFile(const std::string& name) { return MainFile(name + "_backup"); }

std::optional<Bytes> Encode(const FileData& fileData) {
  const std::optional<DesCipher> cipher = SaveCipher::Load();
  std::optional<Bytes> bytes;
  // When writing or enciphering throws, `bytes` stays empty, and callers see the same failure as
  // without a cipher.
  if (cipher) Guarded("saving", [&] { bytes = cipher->Encipher(ObjectStream::Write(fileData)); });
  return bytes;
}

// The check of a read with fallbacks; none for the other reads.
struct Reading {
  // A reference, so the caller's check must outlive this object.
  const FileManager::BodyCheck& check;
  std::string error;
  Verdict verdict = Verdict::Accepted;
};

// Null for a file that deciphers into an envelope that the check does not accept, with the verdict in `reading`.
Ref<FileData> Decode(std::optional<Bytes> bytes, Reading* reading = nullptr) {
  constexpr size_t kCipherBlock = 8;
  std::string error, unknownMember;
  // DES works in blocks of 8 bytes, so a ciphered stream may be up to one block longer than the
  // largest plain one. Anything larger is refused before the cipher is loaded.
  const bool isSane = bytes && bytes->size() <= ObjectStream::kLargestStream + kCipherBlock;
  const std::optional<DesCipher> cipher = isSane ? SaveCipher::Load() : std::nullopt;
  const std::optional<Bytes> stream = cipher ? cipher->Decipher(std::move(*bytes)) : std::nullopt;
  // Moving the contents out of `bytes` leaves the optional itself filled, so `!bytes` still means
  // that the file could not be opened. The text is set before Read, which is given `error` to fill
  // in.
  error = !bytes ? "it cannot be opened" : !isSane ? "it is larger than any save" : "it does not decipher";
  Ref<FileData> fileData = stream ? ObjectStream::Read<FileData>(*stream, &error, &unknownMember) : nullptr;
  // Without a `reading` there is no verdict: whatever envelope could be read is returned, even one
  // with unknown members.
  if (!reading) return fileData;
  reading->error = error;
  // Every file is judged as newer when it holds a member unknown here, whatever else its own check says.
  if (fileData && reading->check) reading->verdict = reading->check(*fileData, unknownMember);
  if (fileData && !unknownMember.empty()) reading->verdict = Verdict::Newer;
  // A file that yields no envelope also leaves here, as null with the verdict still Accepted.
  // ProblemOf takes that pair for Unreadable.
  if (reading->verdict == Verdict::Accepted) return fileData;
  reading->error = reading->verdict == Verdict::Newer ? "a newer version of the game wrote it" : "it cannot be played";
  return nullptr;
}

Ref<FileData> ReadFile(const Path& file, Reading* reading = nullptr) {
  return Decode(Disk::Current().Read(file), reading);
}

bool WriteFile(const Path& file, const FileData& fileData) {
  const std::optional<Bytes> bytes = Encode(fileData);
  return bytes && Disk::Current().Write(file, *bytes);
}

// The backup is put in place whole, like the main file, so that a failing disk never costs the one there is.
void WriteBackup(const std::string& name, const FileData& fileData) {
  // This is the same copy name that a write of the main file uses, so the two must not overlap.
  const Path copy = CopyFile(name);
  if (!WriteFile(copy, fileData) || !Disk::Current().Rename(copy, BackupFile(name))) {
    LogWarning("The backup of the save '" + name + "' could not be written.");
  }
}

Ref<FileData> ReadMainFile(const std::string& name, Reading& reading) {
  const Path file = MainFile(name);
  const Ref<FileData> fileData = ReadFile(file, &reading);
  // Each read judges the file afresh, so the old mark goes first.
  newerFiles.erase(file);
  if (fileData || !Disk::Current().Exists(file)) {
    unreadableFiles.erase(file);
  } else if (reading.verdict == Verdict::Newer) {
    newerFiles.insert(file);
    LogWarning("The save " + file.string() + " is not read: " + reading.error + ". It stays as it is.");
  } else if (unreadableFiles.insert(file).second) {
    LogWarning("The save " + file.string() + " cannot be read: " + reading.error +
               ". It will be kept under another name.");
  }
  return fileData;
}

Ref<FileData> ReadBuiltInDefault(const std::string& name, Reading* reading = nullptr) {
  const std::optional<std::string> bytes = DataFiles::ReadBytes(kDefaultFolder + name + kExtension);
  return bytes ? Decode(Bytes(bytes->begin(), bytes->end()), reading) : nullptr;
}

ReadReport::Problem ProblemOf(const std::string& name, const Ref<FileData>& fileData, const Reading& reading) {
  using Problem = ReadReport::Problem;
  // A main file that does not exist is no problem, so a first start reports None even though
  // nothing was read.
  if (fileData || !Disk::Current().Exists(MainFile(name))) return Problem::None;
  if (reading.verdict == Verdict::Newer) return Problem::Newer;
  return reading.verdict == Verdict::Refused ? Problem::Refused : Problem::Unreadable;
}

Ref<FileData> ReadWithFallbacks(const std::string& name, bool makeBackup, const FileManager::BodyCheck& check,
                                ReadReport& report) {
  using Source = ReadReport::Source;
  Reading main{check};
  Ref<FileData> fileData = ReadMainFile(name, main);
  // `keptAs` starts as the main file's own name; ReadFileDataFromInternalPath replaces it once the
  // file has been moved.
  report = {.problem = ProblemOf(name, fileData, main), .source = Source::Main, .keptAs = MainFile(name).string()};
  if (fileData) {
    // Only a main file that was just read and accepted becomes the backup, so a damaged one cannot
    // replace a good backup.
    if (makeBackup) WriteBackup(name, *fileData);
    return fileData;
  }
  // Each source needs a Reading of its own. Decode leaves the verdict alone when it gets no
  // envelope, so a shared one would pass the main file's verdict on to the backup.
  Reading backup{check}, builtIn{check};
  fileData = ReadFile(BackupFile(name), &backup);
  if (backup.verdict == Verdict::Newer) {
    // A later start whose main file reads would write its backup over this one; so nothing is written.
    newerFiles.insert(MainFile(name));
    report.newerBackup = BackupFile(name).string();
    LogWarning("The backup " + report.newerBackup + " is not read: " + backup.error + ". It stays as it is.");
  }
  report.source = fileData ? Source::Backup : Source::BuiltIn;
  if (!fileData) fileData = ReadBuiltInDefault(name, &builtIn);
  if (!fileData) report.source = Source::None;
  return fileData;
}

void ChangeCorrectField(std::string& field) {
  constexpr size_t kLongestToExtend = 10;
  // The field grows by one letter to at most 11: a text of 10 becomes 11 long, and one of 11
  // starts again as "c".
  field = field.size() > kLongestToExtend ? "c" : field + "c";
}

// With `readBack` the copy must decode again before it counts as written. There is one retry, and
// the changed field stays in the caller's envelope.
bool WriteCopy(const Path& copy, FileData& fileData, bool readBack) {
  if (!WriteFile(copy, fileData)) return false;
  if (!readBack || ReadFile(copy)) return true;
  ChangeCorrectField(fileData.correctField);
  return WriteFile(copy, fileData) && ReadFile(copy);
}

// The copies of a name's main file that were set aside, by number; the lowest is the oldest.
std::map<int64_t, Path> SetAsideCopies(const std::string& name) {
  constexpr int64_t kLargestNumber = int64_t{1} << 40;
  const std::string prefix = name + kUnreadable, extension = kExtension;
  std::map<int64_t, Path> copies;
  for (const Path& entry : Disk::Current().List(MainFile(name).parent_path())) {
    const std::string file = entry.filename().string();
    if (!file.starts_with(prefix) || !file.ends_with(extension)) continue;
    // For "slot_unreadable12.bytes" this leaves "12". For "slot_unreadable.bytes" it leaves
    // nothing, and the file is skipped.
    const std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - extension.size());
    // At most 11 digits get through, so stoll cannot overflow.
    const bool isNumber = !digits.empty() && digits.size() < 12 &&
                          std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    if (const int64_t number = isNumber ? std::stoll(digits) : 0; number > 0 && number < kLargestNumber) {
      copies[number] = entry;
    }
  }
  return copies;
}

// Keeps the newest of the copies set aside before, so that a new one makes `kMostSetAside`.
void RemoveOldestCopies(const std::map<int64_t, Path>& copies) {
  // `copies` was listed before the new one was added. With 8 listed, one is removed, and 7 plus
  // the new one make 8; with 10, three go. A copy that cannot be removed is passed over.
  auto copy = copies.begin();
  for (size_t left = copies.size(); left >= kMostSetAside; --left, ++copy) {
    if (Disk::Current().Remove(copy->second)) {
      LogWarning("The oldest copy of an unreadable save, " + copy->second.string() + ", is removed: the newest " +
                 std::to_string(kMostSetAside) + " are kept.");
    }
  }
}

// Where the bytes of an unreadable main file now lie; the main file's own name while they could not be moved, or while
// there is nothing to move. Bytes that were set aside before are not set aside again.
Path SetAsideIfUnreadable(const std::string& name) {
  Disk& disk = Disk::Current();
  const Path file = MainFile(name);
  if (!unreadableFiles.contains(file) || !disk.Exists(file)) return file;
  const std::map<int64_t, Path> copies = SetAsideCopies(name);
  const std::optional<Bytes> bytes = disk.Read(file);
  for (const auto& [number, copy] : copies) {
    // The same bytes already lie in a copy, so the main file is deleted, not renamed, and uses up
    // no further place. Bytes that cannot be read cannot be compared, and the file goes on to the
    // rename.
    if (!bytes || disk.Read(copy) != bytes) continue;
    if (!disk.Remove(file)) return file;
    unreadableFiles.erase(file);
    return copy;
  }
  // One past the highest number, with gaps left open: after 2 and 5 comes 6. This keeps the lowest
  // number the oldest.
  const int64_t number = copies.empty() ? 1 : copies.rbegin()->first + 1;
  const Path aside = MainFile(name + kUnreadable + std::to_string(number));
  // On failure the file stays marked as unreadable, which makes MayReplace refuse to overwrite it.
  // Old copies are removed only after the move has succeeded.
  if (!disk.Rename(file, aside)) return file;
  unreadableFiles.erase(file);
  RemoveOldestCopies(copies);
  return aside;
}

// True when nothing that might still be recovered lies under the main file's name.
bool MayReplace(const std::string& name) {
  const Path file = MainFile(name);
  SetAsideIfUnreadable(name);
  // The mark is tested again because moving the file may have failed. A marked file that is gone
  // from the disk blocks nothing.
  return !unreadableFiles.contains(file) || !Disk::Current().Exists(file);
}

}  // namespace

std::string FileManager::InternalPath() { return UserFolders::Data().string(); }

Ref<FileData> FileManager::ReadFileDataFromInternalPath(const std::string& name, bool openSucceedAndMakeBackup,
                                                        const BodyCheck& check) {
  ReadReport& report = reports[name];
  const Ref<FileData> fileData = ReadWithFallbacks(name, openSucceedAndMakeBackup, check, report);
  // A newer file is not moved, and neither is a missing one. When no source could be read, the
  // cache keeps what it held.
  if (report.problem == ReadReport::Problem::Unreadable || report.problem == ReadReport::Problem::Refused) {
    report.keptAs = SetAsideIfUnreadable(name).string();
  }
  if (!fileData) return nullptr;
  fileData->readTime = WallClock::Now();
  return fileCache.Set(name, fileData);
}

Ref<FileData> FileManager::ReadFileDataFromInternalPathOrCache(const std::string& name, bool openSucceedAndMakeBackup,
                                                               const BodyCheck& check) {
  const Ref<FileData> cached = fileCache.GetOr(name);
  // A cached envelope is returned without the check, without a backup and without a new report.
  return cached ? cached : ReadFileDataFromInternalPath(name, openSucceedAndMakeBackup, check);
}

FileManager::ReadReport FileManager::LastRead(const std::string& name) {
  const auto report = reports.find(name);
  return report == reports.end() ? ReadReport() : report->second;
}

bool FileManager::IsWrittenByNewer(const std::string& name) { return newerFiles.contains(MainFile(name)); }

Ref<FileData> FileManager::GetFileData(const std::string& name) {
  const Ref<FileData> cached = fileCache.GetOr(name);
  // The report is thrown away, so LastRead still tells of the last full read. Nothing is cached,
  // backed up or moved here, but an unreadable main file is marked, and a later write will set it
  // aside.
  ReadReport report;
  return cached ? cached : ReadWithFallbacks(name, /*makeBackup=*/false, nullptr, report);
}

Ref<FileData> FileManager::ReadFileDataFromResources(const std::string& name) {
  const Ref<FileData> fileData = ReadBuiltInDefault(name);
  // From now on the cached default is what GetFileData returns, even when there is a main file.
  if (fileData) fileCache.Set(name, fileData);
  return fileData;
}

Ref<FileData> FileManager::ReadFileDataFromPath(const std::string& path) {
  const Ref<FileData> fileData = ReadFile(path);
  if (fileData) fileData->readTime = WallClock::Now();
  return fileData;
}

bool FileManager::WriteFileDataToInternalPath(const std::string& name, const Ref<FileData>& fileData,
                                              bool checkForWriteWasSucceed, bool updateCache) {
  if (!fileData) return false;
  fileData->writeTime = WallClock::Now();
  const Path copy = CopyFile(name);
  // Tested before anything is written, so not even a copy is made.
  if (newerFiles.contains(MainFile(name))) {
    LogWarning("The save '" + name + "' is not written over what a newer version of the game wrote.");
    return false;
  }
  // The order protects the old save: the copy is complete before the main file is touched, an
  // unreadable main file is then moved aside, and the rename comes last. The first failure stops
  // the rest.
  if (!WriteCopy(copy, *fileData, checkForWriteWasSucceed) || !MayReplace(name) ||
      !Disk::Current().Rename(copy, MainFile(name))) {
    LogWarning("The save '" + name + "' could not be written.");
    return false;
  }
  unreadableFiles.erase(MainFile(name));
  // The cache changes only after the file is in place, so a failed write leaves the earlier
  // envelope there.
  if (updateCache) fileCache.Set(name, fileData);
  return true;
}

bool FileManager::WriteCacheToInternalPath(const std::string& name, bool checkForWriteWasSucceed, bool updateCache) {
  // With nothing cached under the name, null is passed on and the result is false, without a
  // warning.
  return WriteFileDataToInternalPath(name, fileCache.GetOr(name), checkForWriteWasSucceed, updateCache);
}

// Writes straight to the path, without a copy or a rename. `fileData` must not be null.
bool FileManager::WriteFileDataToPath(const std::string& path, const Ref<FileData>& fileData) {
  fileData->writeTime = WallClock::Now();
  return WriteFile(path, *fileData);
}

// The backup and the cached envelope stay, so a later read can still find the save.
void FileManager::DeleteFileInInternalPath(const std::string& name) { Disk::Current().Remove(MainFile(name)); }

// Must not run during a write, whose copy would look stale. The files are listed before the first
// is removed, since a directory iterator need not reflect changes made while it runs. A folder
// that cannot be opened sets `error` and ends the loop without throwing.
void FileManager::RemoveStaleCopies() {
  const std::string ending = std::string(kCopySuffix) + kExtension;
  std::vector<Path> stale;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(UserFolders::Data(), error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().filename().string().ends_with(ending)) stale.push_back(entry->path());
  }
  for (const Path& copy : stale) {
    if (Disk::Current().Remove(copy)) LogWarning("A save that was cut short, " + copy.string() + ", is removed.");
  }
}

std::optional<Bytes> FileManager::ObjectToByteArray(const std::string& name) {
  const Ref<FileData> fileData = fileCache.GetOr(name);
  if (!fileData) return std::nullopt;
  fileData->writeTime = WallClock::Now();
  // Gives the same enciphered form that a save file holds, without touching the disk.
  return Encode(*fileData);
}

void FileManager::SetCachedFileData(const std::string& name, const Ref<FileData>& fileData) {
  fileCache.Set(name, fileData);
}

}  // namespace VellPackage
