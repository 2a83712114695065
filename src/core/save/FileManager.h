#pragma once

#include <optional>
#include <string>

#include "core/save/FileData.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/ObjectStream.h"
#include "engine/storage/XmlText.h"

namespace VellPackage {

// Keeps one enciphered object graph per save name in the player's folder. A write goes to a copy that replaces the main
// file in one step; a read falls back on the backup and then on the default that ships with the game.
class FileManager {
 public:
  // The player's folder; empty when there is none, and then no file is read or written.
  static std::string InternalPath();

  // Main file, backup, built-in default; what is found is stamped and cached.
  static Ref<FileData> ReadFileDataFromInternalPath(const std::string& name, bool openSucceedAndMakeBackup);
  static Ref<FileData> ReadFileDataFromInternalPathOrCache(const std::string& name, bool openSucceedAndMakeBackup);
  // The cached envelope, else a fresh one from the same three sources that is neither stamped nor cached.
  static Ref<FileData> GetFileData(const std::string& name);
  static Ref<FileData> ReadFileDataFromResources(const std::string& name);
  static Ref<FileData> ReadFileDataFromPath(const std::string& path);

  // The bodies of the same envelopes; empty too for a body that is no T.
  template <class T>
  static Ref<T> ReadFileBodyFromInternalPath(const std::string& name, bool openSucceedAndMakeBackup) {
    return BodyOf<T>(ReadFileDataFromInternalPath(name, openSucceedAndMakeBackup));
  }
  template <class T>
  static Ref<T> ReadFileBodyFromInternalPathOrCache(const std::string& name, bool openSucceedAndMakeBackup) {
    return BodyOf<T>(ReadFileDataFromInternalPathOrCache(name, openSucceedAndMakeBackup));
  }
  template <class T>
  static Ref<T> ReadFileBodyFromResources(const std::string& name) {
    return BodyOf<T>(ReadFileDataFromResources(name));
  }
  template <class T>
  static Ref<T> ReadFileBodyFromPath(const std::string& path) {
    return BodyOf<T>(ReadFileDataFromPath(path));
  }

  // True when the main file now holds the envelope; on false it is as it was.
  static bool WriteFileDataToInternalPath(const std::string& name, const Ref<FileData>& fileData,
                                          bool checkForWriteWasSucceed, bool updateCache);
  // False too when the name is not cached.
  static bool WriteCacheToInternalPath(const std::string& name, bool checkForWriteWasSucceed, bool updateCache);
  // No copy, no check, no cache.
  [[nodiscard]] static bool WriteFileDataToPath(const std::string& path, const Ref<FileData>& fileData);
  // The main file only.
  static void DeleteFileInInternalPath(const std::string& name);
  // What a file write of the cached envelope would hold.
  static std::optional<Bytes> ObjectToByteArray(const std::string& name);

  // Gives a name an envelope without touching its files, for a body that was found nowhere and is to be saved by name.
  static void SetCachedFileData(const std::string& name, const Ref<FileData>& fileData);

  // Plain conversions, without envelope or cipher. Bytes or text that do not hold a T give an empty Ref.
  template <class T>
  static Bytes ToByteArray(const Ref<T>& data) {
    return ObjectStream::Write(*data);
  }
  template <class T>
  static Ref<T> ByteArrayToObject(ByteView bytes) {
    return ObjectStream::Read<T>(bytes);
  }
  template <class T>
  static std::string ToString(const Ref<T>& data) {
    return EncodeBase64(ToByteArray(data));
  }
  template <class T>
  static Ref<T> StringToObject(std::string_view text) {
    return ByteArrayToObject<T>(DecodeBase64(text).value_or(Bytes()));
  }
  template <class T>
  static std::string Serialize(const T& toSerialize) {
    return ToXmlText(TypeOf<T>(), AddressOf(toSerialize));
  }

 private:
  template <class T>
  static Ref<T> BodyOf(const Ref<FileData>& fileData) {
    return fileData ? fileData->fileBody.As<T>() : nullptr;
  }

  static inline OrderedMap<std::string, Ref<FileData>> fileCache;
};

}  // namespace VellPackage
