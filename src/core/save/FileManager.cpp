#include "core/save/FileManager.h"

#include <set>

#include "core/save/SaveCipher.h"
#include "engine/assets/DataFiles.h"
#include "engine/base/WallClock.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"

namespace VellPackage {
namespace {

using Path = Disk::Path;

constexpr const char* kDefaultFolder = "data/";
constexpr const char* kExtension = ".bytes";

// Main files that are there but could not be read. Each is moved aside before it would be overwritten.
std::set<Path> unreadableFiles;

// The empty path, on which every operation fails, when the player has no folder.
Path MainFile(const std::string& name) { return UserFolders::DataFile(name + kExtension); }
Path CopyFile(const std::string& name) { return MainFile(name + "_copy"); }
Path BackupFile(const std::string& name) { return MainFile(name + "_backup"); }

std::optional<Bytes> Encode(const FileData& fileData) {
  const std::optional<DesCipher> cipher = SaveCipher::Load();
  std::optional<Bytes> bytes;
  if (cipher) Guarded("saving", [&] { bytes = cipher->Encipher(ObjectStream::Write(fileData)); });
  return bytes;
}

Ref<FileData> Decode(std::optional<Bytes> bytes, std::string* error = nullptr) {
  const std::optional<DesCipher> cipher = bytes ? SaveCipher::Load() : std::nullopt;
  const std::optional<Bytes> stream = cipher ? cipher->Decipher(std::move(*bytes)) : std::nullopt;
  if (error) *error = cipher ? "it does not decipher" : "it cannot be opened";
  return stream ? ObjectStream::Read<FileData>(*stream, error) : nullptr;
}

Ref<FileData> ReadFile(const Path& file, std::string* error = nullptr) {
  return Decode(Disk::Current().Read(file), error);
}

bool WriteFile(const Path& file, const FileData& fileData) {
  const std::optional<Bytes> bytes = Encode(fileData);
  return bytes && Disk::Current().Write(file, *bytes);
}

Ref<FileData> ReadMainFile(const std::string& name) {
  const Path file = MainFile(name);
  std::string error;
  const Ref<FileData> fileData = ReadFile(file, &error);
  if (fileData || !Disk::Current().Exists(file)) {
    unreadableFiles.erase(file);
  } else if (unreadableFiles.insert(file).second) {
    LogWarning("The save " + file.string() + " cannot be read: " + error + ". It will be kept under another name.");
  }
  return fileData;
}

Ref<FileData> ReadBuiltInDefault(const std::string& name) {
  const std::optional<std::string> bytes = DataFiles::ReadBytes(kDefaultFolder + name + kExtension);
  return bytes ? Decode(Bytes(bytes->begin(), bytes->end())) : nullptr;
}

Ref<FileData> ReadWithFallbacks(const std::string& name, bool makeBackup) {
  if (const Ref<FileData> fileData = ReadMainFile(name)) {
    if (makeBackup) WriteFile(BackupFile(name), *fileData);
    return fileData;
  }
  const Ref<FileData> backup = ReadFile(BackupFile(name));
  return backup ? backup : ReadBuiltInDefault(name);
}

void ChangeCorrectField(std::string& field) {
  constexpr size_t kLongestToExtend = 10;
  field = field.size() > kLongestToExtend ? "c" : field + "c";
}

bool WriteCopy(const Path& copy, FileData& fileData, bool readBack) {
  if (!WriteFile(copy, fileData)) return false;
  if (!readBack || ReadFile(copy)) return true;
  ChangeCorrectField(fileData.correctField);
  return WriteFile(copy, fileData) && ReadFile(copy);
}

// True when nothing that might still be recovered lies under the main file's name.
bool SetAsideIfUnreadable(const std::string& name) {
  constexpr int kMostSetAside = 1000;
  Disk& disk = Disk::Current();
  const Path file = MainFile(name);
  if (!unreadableFiles.contains(file) || !disk.Exists(file)) return true;
  for (int number = 1; number <= kMostSetAside; ++number) {
    const Path aside = MainFile(name + "_unreadable" + std::to_string(number));
    if (!disk.Exists(aside)) return disk.Rename(file, aside);
  }
  return false;
}

}  // namespace

std::string FileManager::InternalPath() { return UserFolders::Data().string(); }

Ref<FileData> FileManager::ReadFileDataFromInternalPath(const std::string& name, bool openSucceedAndMakeBackup) {
  const Ref<FileData> fileData = ReadWithFallbacks(name, openSucceedAndMakeBackup);
  if (!fileData) return nullptr;
  fileData->readTime = WallClock::Now();
  return fileCache.Set(name, fileData);
}

Ref<FileData> FileManager::ReadFileDataFromInternalPathOrCache(const std::string& name, bool openSucceedAndMakeBackup) {
  const Ref<FileData> cached = fileCache.GetOr(name);
  return cached ? cached : ReadFileDataFromInternalPath(name, openSucceedAndMakeBackup);
}

Ref<FileData> FileManager::GetFileData(const std::string& name) {
  const Ref<FileData> cached = fileCache.GetOr(name);
  return cached ? cached : ReadWithFallbacks(name, /*makeBackup=*/false);
}

Ref<FileData> FileManager::ReadFileDataFromResources(const std::string& name) {
  const Ref<FileData> fileData = ReadBuiltInDefault(name);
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
  if (!WriteCopy(copy, *fileData, checkForWriteWasSucceed) || !SetAsideIfUnreadable(name) ||
      !Disk::Current().Rename(copy, MainFile(name))) {
    LogWarning("The save '" + name + "' could not be written.");
    return false;
  }
  unreadableFiles.erase(MainFile(name));
  if (updateCache) fileCache.Set(name, fileData);
  return true;
}

bool FileManager::WriteCacheToInternalPath(const std::string& name, bool checkForWriteWasSucceed, bool updateCache) {
  return WriteFileDataToInternalPath(name, fileCache.GetOr(name), checkForWriteWasSucceed, updateCache);
}

bool FileManager::WriteFileDataToPath(const std::string& path, const Ref<FileData>& fileData) {
  fileData->writeTime = WallClock::Now();
  return WriteFile(path, *fileData);
}

void FileManager::DeleteFileInInternalPath(const std::string& name) { Disk::Current().Remove(MainFile(name)); }

std::optional<Bytes> FileManager::ObjectToByteArray(const std::string& name) {
  const Ref<FileData> fileData = fileCache.GetOr(name);
  if (!fileData) return std::nullopt;
  fileData->writeTime = WallClock::Now();
  return Encode(*fileData);
}

void FileManager::SetCachedFileData(const std::string& name, const Ref<FileData>& fileData) {
  fileCache.Set(name, fileData);
}

}  // namespace VellPackage
