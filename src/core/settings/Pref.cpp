/*
 * Brings up the settings assets in two passes and picks the language a player starts with. The
 * language comes from the device's locale, with the territory deciding only for Chinese.
 */
#include "core/settings/Pref.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/services/Device.h"

namespace VellPackage {
namespace {

std::string ChineseOf(const Locale& locale) {
  if (locale.territory == "cn" || locale.territory == "sg") return "chSimple";
  if (locale.territory == "tw" || locale.territory == "hk" || locale.territory == "mo") return "chTraditional";
  return PrefBase::kFallbackLanguage;
}

}  // namespace

void PrefBase::Describe(TypeBuilder<PrefBase>& type) {
  type.Base<Asset>();
  type.Folder("Pref");
}

void PrefBase::OnLoad() {
  const std::vector<PrefBase*> prefs = Assets::LoadAll<PrefBase>("Pref");
  for (PrefBase* pref : prefs) Guarded(pref->AssetName(), [pref] { pref->Init(); });
  // A second loop, not a second call in the first: Init sets each Instance, so merging the two
  // would let OnInitEnd meet settings that are not set yet.
  for (PrefBase* pref : prefs) Guarded(pref->AssetName(), [pref] { pref->OnInitEnd(); });
}

std::string PrefBase::GetDefaultLanguage() {
  static const OrderedMap<std::string, std::string> kNames = {
      {"fr", "french"},   {"de", "german"}, {"id", "indonesian"}, {"it", "italian"},
      {"ja", "japanese"}, {"ko", "korean"}, {"pt", "portuguese"}, {"ru", "russian"},
      {"es", "spanish"},  {"th", "thai"},   {"tr", "turkish"},    {"vi", "vietnamese"},
  };
  const Locale locale = Device::UserLocale();
  // "ko" gives "korean"; "zh" gives "chTraditional" in "tw" but "english" in "us".
  return locale.language == "zh" ? ChineseOf(locale) : kNames.GetOr(locale.language, kFallbackLanguage);
}

}  // namespace VellPackage
