/*
 * Script commands that change the conditions the game runs under: its language, how a service
 * answers and whether the disk takes writes. Each throws on a value it does not know, so a
 * misspelt one fails its script line. What they set lives in this process's memory, so a fault set
 * before a restart ends with that life.
 */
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
  // The second argument picks the fault, and the first names the service.
  const ServiceFault* fault = kFaults.Find(arguments.Text(1));
  if (!fault) throw Error("expected ok, fail, doubled or late");
  LocalService::SetFault(arguments.Text(0), *fault);
}

void SetLanguage(const Arguments& arguments) {
  VellPackage::PrefStandard::Instance->language = arguments.Text(0);
  VellPackage::Localization::SetLanguage(arguments.Text(0));
  // Reading the language back shows whether the text table took it.
  if (VellPackage::Localization::Language() != arguments.Text(0)) throw Error("the text table has no such language");
}

// A disk that has no room left: every write fails, and what was on it stays readable.
struct FullDisk : Disk {
  // Only writing and renaming are overridden; the rest is inherited from Disk.
  bool Write(const Path&, ByteView) override { return false; }
  bool Rename(const Path&, const Path&) override { return false; }
};

void SetDiskFault(const Arguments& arguments) {
  // Static, because the disk stays in use after this command has returned.
  static FullDisk full;
  const std::string& fault = arguments.Text(0);
  if (fault != "full" && fault != "ok") throw Error("expected full or ok");
  Disk::Replace(fault == "full" ? &full : nullptr);
}

const CommandSet kCommands = {
    {"language NAME", "switches to english or korean", SetLanguage},
    {"service NAME FAULT", "makes store, adverts, analytics, country, games or network ok, fail, doubled or late",
     SetServiceFault, false},
    {"disk full|ok", "makes every write to the player's folders fail, or lets them through again", SetDiskFault, false},
};

}  // namespace
}  // namespace drive
