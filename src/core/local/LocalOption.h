#pragma once

#include "core/Prelude.h"
#include "engine/assets/Asset.h"

namespace engine {
class Font;
class TextMaterial;
}  // namespace engine

namespace VellPackage {

// How one language is set. A scale or spacing of 0 leaves the label's own.
struct LocalOption {
  std::string localCode;
  const Font* font = nullptr;  // For plain labels.
  const TextMaterial* fontMat = nullptr;
  const Font* fontAsset = nullptr;  // For rich labels.
  float defaultFontScale = 0;
  float defaultLineSpacing = 0;
  bool isRTL = false;

  static void Describe(TypeBuilder<LocalOption>& type);
  static LocalOption Null() { return {}; }
  // The first option for the language, or Null.
  static LocalOption Find(const std::vector<LocalOption>& options, std::string_view localCode);

  bool Exists() const { return !localCode.empty(); }
};

// Names the text table and holds the options of its languages. The one with the highest priority in "Local" is used.
class LocalOptionProvider : public Asset {
 public:
  static void Describe(TypeBuilder<LocalOptionProvider>& type);

  int priority = 0;
  std::string localAssetName;
  std::vector<LocalOption> localData;

  // Reports a missing text table and the faults of its lines.
  void CheckTable() const;
};

}  // namespace VellPackage
