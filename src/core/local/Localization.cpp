/*
 * Turns keys into texts of the current language, which come either from a CSV table with one
 * column per language or from a one-language file. mLanguageIndex tells the two apart: 0 or more
 * is a column of mDictionary, and -1 means mOldDictionary. Lookups choose a language on demand.
 * SetLanguage tries the sources in turn, and a success ends in Announce, which saves the name and
 * tells the labels.
 */
#include "core/local/Localization.h"

#include <algorithm>

#include "core/local/ByteReader.h"
#include "core/settings/Pref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/storage/Preferences.h"

namespace VellPackage {
namespace {

constexpr const char* kLanguagePreference = "Language";
constexpr const char* kHeaderKey = "KEY";
// A key and at least one text.
constexpr int kShortestRow = 2;

std::vector<std::string> TextsOf(const BetterList<std::string>& row) { return {row.begin() + 1, row.end()}; }

}  // namespace

void Localization::Describe(TypeBuilder<Localization>& type) {
  type.Base<Component>();
  type.Field<&Localization::languages>();
}

void Localization::LoadLocalOption() {
  const std::vector<LocalOptionProvider*> providers = Assets::LoadAll<LocalOptionProvider>("Local");
  if (providers.empty()) return;
  // Among equal priorities the first in the list wins. The provider is set before the language,
  // because it names the table to load and holds the option that Announce looks up.
  primeLocalOption = *std::ranges::max_element(providers, {}, &LocalOptionProvider::priority);
  SetPreferredLanguage();
}

LocalOption Localization::GetLocalOption(std::string_view localCode) {
  return primeLocalOption ? LocalOption::Find(primeLocalOption->localData, localCode) : LocalOption::Null();
}

std::string Localization::LocalAssetName() { return primeLocalOption ? primeLocalOption->localAssetName : "Localize"; }

std::string Localization::Get(const std::string& key) {
  EnsureLanguage();
  if (const std::string* text = FindText(key + " Mobile")) return *text;
  if (const std::string* text = FindText(key)) return *text;
  if (!key.empty()) ReportMissing("text", key);
  return key;
}

bool Localization::Exists(const std::string& key) {
  EnsureLanguage();
  // This asks for the row, not for a text: a row too short for the current language exists, yet
  // Get may answer with the key.
  return mLanguageIndex >= 0 ? mDictionary.contains(key) : mOldDictionary.contains(key);
}

const Localization::Table& Localization::Dictionary() {
  EnsureLanguage();
  return mDictionary;
}

const std::string* Localization::FindText(const std::string& key) {
  if (const auto row = mDictionary.find(key); mLanguageIndex >= 0 && row != mDictionary.end()) {
    // With the columns english,french and french current, the index is 1. The row "ok,OK" holds
    // one text, so 1 < 1 fails and the result is null.
    return mLanguageIndex < std::ssize(row->second) ? &row->second[mLanguageIndex] : nullptr;
  }
  const auto text = mOldDictionary.find(key);
  return text == mOldDictionary.end() ? nullptr : &text->second;
}

void Localization::SetPreferredLanguage() {
  // Read before SetLanguage, which may overwrite or delete the saved name; the copy is still
  // needed to report a language that could not be had.
  const std::string saved = Preferences::GetString(kLanguagePreference);
  SetLanguage(saved.empty() ? PrefBase::GetDefaultLanguage() : saved);
  if (!saved.empty() && saved != mLanguage) {
    Preferences::TellUnusable(kLanguagePreference, saved, "is not a language of the game", mLanguage);
  }
}

void Localization::EnsureLanguage() {
  if (!localizationHasBeenSet) SetPreferredLanguage();
}

void Localization::SetLanguage(const std::string& language) {
  if (language == mLanguage) return;
  if (language.empty()) {
    mOldDictionary.clear();
  } else if (TryLanguage(language)) {
    return;
  } else if (mLanguage.empty()) {
    TryLanguage(PrefBase::kFallbackLanguage);
  } else {
    return;
  }
  // Reached with an empty name or after trying the fallback. Announce saves the fallback too, and
  // deleting it here keeps it from passing for a saved choice at the next start.
  Preferences::Delete(kLanguagePreference);
}

bool Localization::TryLanguage(const std::string& language) {
  if (mDictionary.empty() && !LoadTableOnce()) {
    if (const auto asset = TextAsset::Find(language)) {
      Load(*asset);
      return true;
    }
  }
  return SelectLanguage(language) || LoadFromComponent(language);
}

bool Localization::LoadTableOnce() {
  // The flag is set before the search, so a search that finds no table counts as done too.
  if (std::exchange(localizationHasBeenSet, true)) return false;
  const auto asset = TextAsset::Find("Local/" + LocalAssetName());
  return asset && LoadCSV(*asset);
}

bool Localization::LoadFromComponent(const std::string& language) {
  if (!mInstance) return false;
  const auto asset = std::ranges::find(mInstance->languages, language, &TextAsset::name);
  if (asset == mInstance->languages.end()) return false;
  Load(*asset);
  return true;
}

bool Localization::LoadCSV(const TextAsset& asset) {
  ByteReader reader(asset.text);
  const BetterList<std::string>* header = reader.ReadCSV();
  if (!header || header->size < kShortestRow) return false;
  knownLanguages = TextsOf(*header);
  // The header is stored under KEY, whatever its first cell says, for SelectLanguage to search.
  // "KEY,english,french" becomes {english, french}, so french has index 1 here and in the texts of
  // the other rows.
  mDictionary = {{kHeaderKey, knownLanguages}};
  while (const BetterList<std::string>* row = reader.ReadCSV()) AddCSV(*row);
  return true;
}

void Localization::AddCSV(const BetterList<std::string>& values) {
  // try_emplace keeps the first of two rows with the same key, so a later row cannot replace the
  // header either.
  if (values.size >= kShortestRow) mDictionary.try_emplace(values[0], TextsOf(values));
}

bool Localization::SelectLanguage(const std::string& language) {
  const auto header = mDictionary.find(kHeaderKey);
  if (header == mDictionary.end()) return false;
  const auto column = std::ranges::find(header->second, language);
  if (column == header->second.end()) return false;
  mOldDictionary.clear();
  mLanguageIndex = static_cast<int>(column - header->second.begin());
  Announce(language);
  return true;
}

void Localization::Load(const TextAsset& asset) { Set(asset.name, ByteReader(asset.text).ReadDictionary()); }

void Localization::Set(const std::string& languageName, Texts dictionary) {
  const std::string name = languageName;  // It may be an element of knownLanguages.
  mOldDictionary = std::move(dictionary);
  localizationHasBeenSet = false;
  // From here on FindText reads mOldDictionary. A loaded table stays in mDictionary, so
  // SelectLanguage can return to it.
  mLanguageIndex = -1;
  knownLanguages = {name};
  Announce(name);
}

void Localization::Announce(const std::string& language) {
  // The name and its option are in place before the broadcast, because labels fetch their texts
  // from within OnLocalize.
  mLanguage = language;
  currentOption = GetLocalOption(language);
  Preferences::SetString(kLanguagePreference, language);
  if (!localizedRoots) return;
  for (const Handle<Node> root : localizedRoots()) {
    if (root) root->BroadcastMessage("OnLocalize");
  }
}

Handle<Localization> Localization::Instance() {
  if (!mInstance) mInstance = Scenes::FindComponent<Localization>();
  if (!mInstance) Node::Create("_Localization")->AddComponent<Localization>();
  return mInstance;
}

void Localization::OnCreated() {
  if (mInstance && mInstance != this) return GetNode()->Destroy();
  // Set before a language is chosen, since LoadFromComponent searches the files of mInstance.
  mInstance = this;
  GetNode()->KeepAcrossScenes();
  if (mDictionary.empty() && mOldDictionary.empty()) SetPreferredLanguage();
  if (mLanguage.empty() && !languages.empty()) SetLanguage(languages.front().name);
}

void Localization::OnEnabled() {
  if (!mInstance) mInstance = this;
}

// A second component, which only came to destroy itself, must not take the texts with it.
void Localization::OnDisabled() {
  if (mInstance != this) return;
  localizationHasBeenSet = false;
  mLanguageIndex = -1;
  mDictionary.clear();
  mOldDictionary.clear();
}

}  // namespace VellPackage
