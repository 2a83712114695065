#include "core/local/Localization.h"
#include "core/settings/PrefStandard.h"
#include "engine/base/OrderedMap.h"
#include "engine/services/local/LocalService.h"
#include "engine/storage/Disk.h"
#include "tests/drive/Command.h"

namespace drive {
namespace {

using namespace engine;

void SetServiceFault(const Arguments& arguments) {
  using enum ServiceFault;
  static const OrderedMap<std::string, ServiceFault> kFaults = {
      {"ok", None}, {"fail", Fail}, {"doubled", Doubled}, {"late", Late}};
  const ServiceFault* fault = kFaults.Find(arguments.Text(1));
  if (!fault) throw Error("expected ok, fail, doubled or late");
  LocalService::SetFault(arguments.Text(0), *fault);
}

void SetLanguage(const Arguments& arguments) {
  VellPackage::PrefStandard::Instance->language = arguments.Text(0);
  VellPackage::Localization::SetLanguage(arguments.Text(0));
  if (VellPackage::Localization::Language() != arguments.Text(0)) throw Error("the text table has no such language");
}

// A disk that has no room left: every write fails, or each to a file whose name starts with `prefix`, and what was on
// it stays readable.
struct FullDisk : Disk {
  bool Write(const Path& file, ByteView bytes) override { return !Hits(file) && Disk::Write(file, bytes); }
  bool Rename(const Path& from, const Path& to) override { return !Hits(to) && Disk::Rename(from, to); }
  bool Hits(const Path& file) const { return file.filename().string().starts_with(prefix); }

  std::string prefix;
};

void SetDiskFault(const Arguments& arguments) {
  static FullDisk full;
  const std::string& fault = arguments.Text(0);
  if (fault != "full" && fault != "ok") throw Error("expected full or ok");
  full.prefix = arguments.Has(1) ? arguments.Text(1) : "";
  Disk::Replace(fault == "full" ? &full : nullptr);
}

const CommandSet kCommands = {
    {"language NAME", "switches to english or korean", SetLanguage},
    {"service NAME FAULT", "makes store, adverts, analytics, country, games or network ok, fail, doubled or late",
     SetServiceFault, false},
    {"disk full|ok [NAME]",
     "makes every write to the player's folders fail, or those to files whose names start with NAME, or lets them "
     "through again",
     SetDiskFault, false},
};

}  // namespace
}  // namespace drive
