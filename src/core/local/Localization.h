#pragma once

#include <unordered_map>

#include "core/local/BetterList.h"
#include "core/local/LocalOption.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// The text table and the current language. All of it is static; a scene may also hold one as a component, to offer
// one-language files beside the table.
class Localization : public Component {
 public:
  using Table = std::unordered_map<std::string, std::vector<std::string>>;
  using Texts = std::unordered_map<std::string, std::string>;

  static inline const LocalOptionProvider* primeLocalOption = nullptr;
  static inline std::vector<std::string> knownLanguages;
  static inline std::vector<LocalOption> localOptions;
  static inline LocalOption currentOption;
  static inline bool localizationHasBeenSet = false;
  // Installed by the menus: the nodes below which components get "OnLocalize" when the language changes.
  static inline std::vector<Handle<Node>> (*localizedRoots)() = nullptr;

  static void Describe(TypeBuilder<Localization>& type);
  // Before the first scene: picks the provider, and the saved or the system's language.
  static void LoadLocalOption();
  static LocalOption GetLocalOption(std::string_view localCode);
  static std::string LocalAssetName();

  // The row "KEY Mobile" wins over "KEY". A key without a text is shown as it is, and reported as missing.
  static std::string Get(const std::string& key);
  // Does not try the " Mobile" row.
  static bool Exists(const std::string& key);
  static const Table& Dictionary();

  static const std::string& Language() { return mLanguage; }
  // A language that cannot be had leaves the current one, or selects English when there is none yet.
  static void SetLanguage(const std::string& language);
  const std::string& CurrentLanguage() const { return Language(); }
  void SetCurrentLanguage(const std::string& language) { SetLanguage(language); }

  // False when the table has no usable header.
  static bool LoadCSV(const TextAsset& asset);
  static void AddCSV(const BetterList<std::string>& values);
  // False, with nothing changed, when the table has no such column.
  static bool SelectLanguage(const std::string& language);
  // One language as `key = value` lines, in place of the table.
  static void Load(const TextAsset& asset);
  static void Set(const std::string& languageName, Texts dictionary);

  static bool IsActive() { return static_cast<bool>(mInstance); }
  // Made on demand.
  static Handle<Localization> Instance();

  // One-language files, each named after its language.
  std::vector<TextAsset> languages;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static void SetPreferredLanguage();
  static void EnsureLanguage();
  static bool TryLanguage(const std::string& language);
  static bool LoadTableOnce();
  static bool LoadFromComponent(const std::string& language);
  static void Announce(const std::string& language);
  static const std::string* FindText(const std::string& key);

  static inline Handle<Localization> mInstance;
  static inline Table mDictionary;
  static inline Texts mOldDictionary;
  static inline int mLanguageIndex = -1;
  static inline std::string mLanguage;
};

}  // namespace VellPackage
