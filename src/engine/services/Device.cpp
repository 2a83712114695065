/*
 * Answers questions about the machine from the environment and from values set at startup or
 * later, and stands in for the web browser with a dialog. Folders go to a function that must be
 * installed through SetBrowser first.
 */
#include "engine/services/Device.h"

#include <cstdlib>

#include "engine/base/Fault.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/services/local/LocalService.h"
#include "engine/services/local/ServiceDialog.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

std::optional<Locale> chosenLocale;
std::string appVersion;
void (*browser)(const std::string& url) = nullptr;

// language[_territory][.encoding][@modifier]
Locale ParseLocale(std::string_view name) {
  // "ko_KR.UTF-8" is cut at the dot, lowered and split into "ko" and "kr". A name without an
  // underscore leaves the territory empty.
  const std::vector<std::string> parts = Split(ToLower(name.substr(0, name.find_first_of(".@"))), '_');
  // "C" and "POSIX" name no language, so the locale stays unknown.
  if (parts[0] == "c" || parts[0] == "posix") return {};
  return {parts[0], parts.size() > 1 ? parts[1] : ""};
}

}  // namespace

Locale Device::UserLocale() {
  if (chosenLocale) return *chosenLocale;
  // The first variable that is set and not empty decides, even if it is "C"; later ones are then
  // not read.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* name = std::getenv(variable); name && *name) return ParseLocale(name);
  }
  return {};
}

void Device::SetUserLocale(Locale locale) { chosenLocale = std::move(locale); }

bool Device::IsOnline() { return LocalService::FaultOf("network") != ServiceFault::Fail; }

const std::string& Device::AppVersion() { return appVersion; }

void Device::SetAppVersion(std::string version) { appVersion = std::move(version); }

Rect Device::SafeArea() { return {Vec2(0), Screen::Size()}; }

void Device::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) return ReportFault("not a web address: " + url);
  const Handle<ServiceDialog> dialog = ServiceDialog::Open("WebPage", nullptr);
  // Escaped, so that characters of the address are shown and not read as markup.
  if (dialog && dialog->detail) dialog->detail->SetText(EscapeMarkup(url));
}

void Device::OpenFolder(const std::string& path) {
  // Does nothing until a browser is installed, or for an empty path.
  if (browser && !path.empty()) browser("file://" + path);
}

void Device::SetBrowser(void (*open)(const std::string& url)) { browser = open; }

}  // namespace engine
