#pragma once

#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

// How a mesh's vertex colours are tinted; also the colours of a sky or of the daylight. Files are in data/Material.
// A material is shared: changing a colour changes everything that wears it.
class Material : public Asset {
 public:
  static void Describe(TypeBuilder<Material>& type);
  // Changes nothing.
  static const Material& Plain();

  // By property name: "_CenterColor" is `color` and "_RimColor" is `rim`. Another name is a fault.
  static int PropertyId(std::string_view name);
  Color GetColor(int property) const { return Property(property); }
  Color GetColor(std::string_view name) const { return GetColor(PropertyId(name)); }
  void SetColor(int property, Color value) const { Property(property) = value; }
  void SetColor(std::string_view name, Color value) const { SetColor(PropertyId(name), value); }

  bool IsOpaque() const { return opacity >= 1; }

  // Multiply a surface that faces the viewer, and one that is seen edge on. In data `rim` defaults to `color`.
  mutable Color color;
  mutable Color rim;
  // Repaint the vertices marked 0.5, 0.4 and 0.3: a mid grey vertex becomes exactly this colour.
  Color primary = kNeutral;
  Color secondary = kNeutral;
  Color accent = kNeutral;
  float opacity = 1;

 private:
  static constexpr Color kNeutral{0.5f, 0.5f, 0.5f, 1};

  void Read(const Data& data, DataReader& reader);
  Color& Property(int property) const;
};

}  // namespace engine
