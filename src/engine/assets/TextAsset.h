#pragma once

#include <optional>
#include <string>

#include "engine/reflect/TypeInfo.h"

namespace engine {

// A ".csv" or ".txt" file under data/. Data names one by its path without the extension.
struct TextAsset {
  std::string name;  // The file's name without folder and extension.
  std::string text;
  std::string file;  // Its path under data/, with the extension, as faults name it.

  static void Describe(TypeBuilder<TextAsset>& type);
  static std::optional<TextAsset> Find(const std::string& path);

  void Read(const Data& data, DataReader& reader);
};

}  // namespace engine
