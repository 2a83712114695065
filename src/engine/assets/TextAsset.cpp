/*
 * Finds a text file by its path without extension and fills a TextAsset from it, also when a data
 * field names one.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/data/DataFiles.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
  type.CopiedWhole();
  type.Reader<&TextAsset::Read>();
}

std::optional<TextAsset> TextAsset::Find(const std::string& path) {
  // With both files present, the ".csv" one wins.
  for (const char* extension : {".csv", ".txt"}) {
    if (auto text = DataFiles::ReadBytes(path + extension)) {
      // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path as
      // the name.
      return TextAsset{path.substr(path.rfind('/') + 1), std::move(*text), path + extension};
    }
  }
  return std::nullopt;
}

void TextAsset::Read(const Data& data, DataReader&) {
  std::optional<TextAsset> found = Find(data.AsString());
  if (!found) data.Fail("no such text file");
  *this = std::move(*found);
}

}  // namespace engine
