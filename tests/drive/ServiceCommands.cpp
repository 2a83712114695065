#include "core/local/Localization.h"
#include "core/settings/PrefStandard.h"
#include "engine/base/OrderedMap.h"
#include "engine/services/local/LocalService.h"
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

const CommandSet kCommands = {
    {"language NAME", "switches to english or korean", SetLanguage},
    {"service NAME FAULT", "makes store, adverts, analytics, country, games or network ok, fail, doubled or late",
     SetServiceFault, false},
};

}  // namespace
}  // namespace drive
