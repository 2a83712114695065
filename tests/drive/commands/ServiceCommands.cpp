#include "core/local/Localization.h"
#include "core/settings/PrefStandard.h"
#include "engine/base/OrderedMap.h"
#include "engine/services/local/LocalService.h"
#include "engine/storage/Disk.h"
#include "tests/drive/Command.h"

namespace drive {
namespace {

using namespace engine;

// Only the fault's name is checked here; the service's name goes on as given.
void SetServiceFault(const Arguments& arguments) {
  using enum ServiceFault;
  static const OrderedMap<std::string, ServiceFault> kFaults = {
      {"ok", None}, {"fail", Fail}, {"doubled", Doubled}, {"late", Late}};
  const ServiceFault* fault = kFaults.Find(arguments.Text(1));
  if (!fault) throw Error("expected ok, fail, doubled or late");
  LocalService::SetFault(arguments.Text(0), *fault);
}

// The preference and the text table are set separately, so both need the name. The table is then
// asked what it really uses, which shows whether it took the name.
void SetLanguage(const Arguments& arguments) {
  VellPackage::PrefStandard::Instance->language = arguments.Text(0);
  VellPackage::Localization::SetLanguage(arguments.Text(0));
  if (VellPackage::Localization::Language() != arguments.Text(0)) throw Error("the text table has no such language");
}

// A disk that has no room left, where every write fails and what was on it stays readable; or one that cannot read,
// where the files are there but every read fails. Each fault hits every file, or those whose names start with `prefix`.
struct FaultyDisk : Disk {
  // No value is what a failed read gives. Only reading is refused, so the file itself is not
  // touched.
  std::optional<Bytes> Read(const Path& file) override {
    return isUnreadable && Hits(file) ? std::nullopt : Disk::Read(file);
  }
  // The fault is tested first, so a refused write never reaches the real disk and the old contents
  // stay whole.
  bool Write(const Path& file, ByteView bytes) override { return !(isFull && Hits(file)) && Disk::Write(file, bytes); }
  // Judged by the new name. With the prefix `career`, writing `new.tmp` goes through, but renaming
  // it to `career.bytes` fails, which strikes a save at its last step.
  bool Rename(const Path& from, const Path& to) override { return !(isFull && Hits(to)) && Disk::Rename(from, to); }
  // Compares the file's own name without its folders: the prefix `car` hits `saves/career.bytes`
  // but not `car/other.bytes`.
  bool Hits(const Path& file) const { return file.filename().string().starts_with(prefix); }

  bool isFull = false;
  bool isUnreadable = false;
  std::string prefix;
};

void SetDiskFault(const Arguments& arguments) {
  // Static, because the disk in use is kept by pointer and must outlive this call. There is one
  // such disk, so a new fault takes the place of the last one, prefix included.
  static FaultyDisk faulty;
  const std::string& fault = arguments.Text(0);
  // Checked before any field changes, so a wrong word leaves the present fault as it was.
  if (fault != "full" && fault != "unreadable" && fault != "ok") throw Error("expected full, unreadable or ok");
  faulty.isFull = fault == "full";
  faulty.isUnreadable = fault == "unreadable";
  faulty.prefix = arguments.Has(1) ? arguments.Text(1) : "";
  // A null pointer brings the ordinary disk back.
  Disk::Replace(fault == "ok" ? nullptr : &faulty);
}

const CommandSet kCommands = {
    {"language NAME", "switches to english or korean", SetLanguage},
    {"service NAME FAULT", "makes store, adverts, analytics, country, games or network ok, fail, doubled or late",
     SetServiceFault, false},
    {"disk full|unreadable|ok [NAME]",
     "makes every write to the player's folders fail, or every read of a file that is there, or only those of files "
     "whose names start with NAME, or lets them through again",
     SetDiskFault, false},
};

}  // namespace
}  // namespace drive
