#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/save/FileData.h"
#include "core/save/SaveVerdict.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/ObjectStream.h"
#include "engine/storage/XmlText.h"

namespace VellPackage {

// Keeps one enciphered object graph per save name in the player's folder. A write goes to a copy that replaces the main
// file in one step; a read falls back on the backup and then on the default that ships with the game.
class FileManager {
 public:
  // What a reader makes of an envelope that deciphered. `unknownMember` names the first member of the stream that no
  // field takes ("Class.member"), or is empty.
  using Verdict = SaveVerdict;
  using BodyCheck = std::function<Verdict(const FileData& fileData, const std::string& unknownMember)>;

  // What the last read of a name with fallbacks found at its main file, and where the envelope came from.
  struct ReadReport {
    enum class Problem { None, Unreadable, Refused, Newer };
    enum class Source { None, Main, Backup, BuiltIn };
    Problem problem = Problem::None;
    Source source = Source::None;
    std::string keptAs;  // where the main file's bytes now lie: under a new name, or under its own when they stay
    // Where a backup that a newer version wrote lies, when the main file failed and the backup was tried; empty
    // otherwise. It is kept like such a main file: no write of this run goes to the name.
    std::string newerBackup;
  };

  // The player's folder; empty when there is none, and then no file is read or written.
  static std::string InternalPath();

  // Main file, backup, built-in default, each passing the check; what is found is stamped and cached. A main file
  // that cannot be read or is refused is moved aside at once, unless a copy of the same bytes was set aside before,
  // and only the newest few such copies are kept. A main file or a backup that is newer stays where it is, and no
  // write of this run replaces it.
  static Ref<FileData> ReadFileDataFromInternalPath(const std::string& name, bool openSucceedAndMakeBackup,
                                                    const BodyCheck& check = nullptr);
  static Ref<FileData> ReadFileDataFromInternalPathOrCache(const std::string& name, bool openSucceedAndMakeBackup,
                                                           const BodyCheck& check = nullptr);
  static ReadReport LastRead(const std::string& name);
  // True while a main file that a newer version wrote lies under the name.
  static bool IsWrittenByNewer(const std::string& name);
  // The cached envelope, else a fresh one from the same three sources that is neither stamped nor cached.
  static Ref<FileData> GetFileData(const std::string& name);
  static Ref<FileData> ReadFileDataFromResources(const std::string& name);
  static Ref<FileData> ReadFileDataFromPath(const std::string& path);

  // The bodies of the same envelopes. A file whose body is no T is refused like one that the check refuses.
  template <class T>
  using BodyCheckOf = std::function<Verdict(const T& body, const std::string& unknownMember)>;
  template <class T>
  static Ref<T> ReadFileBodyFromInternalPath(const std::string& name, bool openSucceedAndMakeBackup,
                                             const BodyCheckOf<T>& check = nullptr) {
    return BodyOf<T>(ReadFileDataFromInternalPath(name, openSucceedAndMakeBackup, CheckOf(check)));
  }
  template <class T>
  static Ref<T> ReadFileBodyFromInternalPathOrCache(const std::string& name, bool openSucceedAndMakeBackup,
                                                    const BodyCheckOf<T>& check = nullptr) {
    return BodyOf<T>(ReadFileDataFromInternalPathOrCache(name, openSucceedAndMakeBackup, CheckOf(check)));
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
  // Removes what a write that was cut short left behind: a copy of a save that never took the main file's place. Only
  // for a folder that this process has claimed, since nobody else then writes there.
  static void RemoveStaleCopies();
  // What a file write of the cached envelope would hold.
  static std::optional<Bytes> ObjectToByteArray(const std::string& name);

  // Gives a name an envelope without touching its files, for a body that was found nowhere and is to be saved by name.
  static void SetCachedFileData(const std::string& name, const Ref<FileData>& fileData);

  // Plain conversions, without envelope or cipher. Bytes or text that do not hold a T give an empty Ref.
  template <class T>
  static Bytes ToByteArray(const Ref<T>& data) {
    return ObjectStream::Write(*data);
  }
  // `unknownMember` as for a BodyCheck.
  template <class T>
  static Ref<T> ByteArrayToObject(ByteView bytes, std::string* unknownMember = nullptr) {
    return ObjectStream::Read<T>(bytes, nullptr, unknownMember);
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
  template <class T>
  static BodyCheck CheckOf(const BodyCheckOf<T>& check) {
    return [check](const FileData& fileData, const std::string& unknownMember) {
      const Ref<T> body = fileData.fileBody.As<T>();
      if (!body) return Verdict::Refused;
      return check ? check(*body, unknownMember) : Verdict::Accepted;
    };
  }

  static inline OrderedMap<std::string, Ref<FileData>> fileCache;
};

}  // namespace VellPackage
