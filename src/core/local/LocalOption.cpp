/*
 * Describes the text options of a language, finds one by its code and checks the text table that a
 * provider names. A search without a match returns Null() by value, so callers ask the result
 * whether it exists.
 */
#include "core/local/LocalOption.h"

#include <algorithm>

#include "core/local/TextTableCheck.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"

namespace VellPackage {

void LocalOption::Describe(TypeBuilder<LocalOption>& type) {
  using T = LocalOption;
  type.Field<&T::localCode>();
  type.OptionalFields<&T::font, &T::fontMat, &T::fontAsset>();
  type.Fields<&T::defaultFontScale, &T::defaultLineSpacing, &T::isRTL>();
}

LocalOption LocalOption::Find(const std::vector<LocalOption>& options, std::string_view localCode) {
  // The code must match exactly, and the first of several equal entries wins.
  const auto found = std::ranges::find(options, localCode, &LocalOption::localCode);
  return found == options.end() ? Null() : *found;
}

void LocalOptionProvider::Describe(TypeBuilder<LocalOptionProvider>& type) {
  using T = LocalOptionProvider;
  type.Base<Asset>();
  type.Folder("Local");
  type.Fields<&T::priority, &T::localAssetName, &T::localData>();
  type.Check<&T::CheckTable>(CheckedBy::AlsoStart);
}

void LocalOptionProvider::CheckTable() const {
  const std::optional<TextAsset> table = TextAsset::Find("Local/" + localAssetName);
  // Without a table there is nothing to search, so this is the only report; otherwise each fault
  // found gets its own.
  if (!table) return ReportMissing("text table", localAssetName);
  for (const std::string& fault : FindTextTableFaults(*table)) ReportFault(fault);
}

}  // namespace VellPackage
