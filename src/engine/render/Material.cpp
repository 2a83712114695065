/*
 * Loads a material's colours and finds them by property name or id. PropertyId turns a name into
 * an id, and Property turns that into the field that the getters and setters share.
 */
#include "engine/render/Material.h"

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

enum PropertyIds { kCenterColor, kRimColor };

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
  using T = Material;
  type.Base<Asset>();
  type.Folder("Material");
  type.Fields<&T::color, &T::rim, &T::primary, &T::secondary, &T::accent, &T::opacity>();
  type.Reader<&T::Read>();
}

const Material& Material::Plain() {
  static const Material plain;
  return plain;
}

int Material::PropertyId(std::string_view name) {
  if (name == "_RimColor") return kRimColor;
  // An unknown name is reported and then treated as the centre colour.
  if (name != "_CenterColor") ReportMissing("material colour", name);
  return kCenterColor;
}

void Material::Read(const Data& data, DataReader& reader) {
  reader.ReadFields(TypeOf<Material>(), AddressOf(*this), data);
  // Has to follow ReadFields, or `rim` would copy the default instead of the loaded colour.
  if (!data.Find("rim")) rim = color;
}

Color& Material::Property(int property) const { return property == kRimColor ? rim : color; }

}  // namespace engine
