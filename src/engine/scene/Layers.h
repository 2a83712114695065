#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/TypeInfo.h"

namespace engine {

// Each node lies on one of 32 layers, which cameras and rays select. A name gets its index when first used;
// "Default" is 0.
int LayerIndex(std::string_view name);
const std::string& LayerName(int index);

// In data: a name, a list of names, "all", or `{except: [names]}`.
struct LayerMask {
  uint32_t bits = ~0u;

  static void Describe(TypeBuilder<LayerMask>& type);
  static LayerMask Of(std::string_view name) { return {1u << LayerIndex(name)}; }

  bool Contains(int layer) const { return bits >> layer & 1; }
  void Read(const Data& data, DataReader& reader);
  bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
