/*
 * Numbers layer names in order of first use and turns mask data into bits through those numbers.
 * The table is shared by the whole program and only grows, so an index keeps its name.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/assets/data/Data.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

constexpr size_t kLayerCount = 32;

std::vector<std::string>& Names() {
  static std::vector<std::string> names = {"Default"};
  return names;
}

uint32_t ReadBits(const Data& data) {
  if (data.IsMap()) {
    data.ExpectKeys({"except"});
    // `{except: [Default]}` reads the list as 1 and gives 0xFFFFFFFE.
    return ~ReadBits(data.At("except"));
  }
  if (data.IsScalar()) return data.AsString() == "all" ? ~0u : LayerMask::Of(data.AsString()).bits;
  uint32_t bits = 0;
  for (const Data& name : data.Items()) bits |= ReadBits(name);
  return bits;
}

}  // namespace

int LayerIndex(std::string_view name) {
  std::vector<std::string>& names = Names();
  const size_t index = std::ranges::find(names, name) - names.begin();
  // An unknown name gets the index names.size(), so 32 means a new name and a full table.
  if (index == kLayerCount) Fail("no room for the layer " + std::string(name));
  if (index == names.size()) names.emplace_back(name);
  return static_cast<int>(index);
}

const std::string& LayerName(int index) { return Names().at(index); }

void LayerMask::Describe(TypeBuilder<LayerMask>& type) {
  type.CopiedWhole();
  type.Reader<&LayerMask::Read>();
}

void LayerMask::Read(const Data& data, DataReader&) { bits = ReadBits(data); }

}  // namespace engine
