/*
 * Loads the data files in one pass, so that errors in them show without the game having to reach
 * each one. The registered classes are checked first, then the listed files go through LoadFile,
 * which sorts them into collections, single assets and templates. What is loaded is not handed
 * back.
 */
#include "engine/assets/DataCheck.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/assets/DataFiles.h"
#include "engine/assets/Kit.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

// The type of a file of bare fields: the one whose folder it lies in. Null for a template.
const TypeInfo* AssetTypeFor(const std::string& path) {
  const TypeInfo* best = nullptr;
  for (const TypeInfo* type : Types::All()) {
    if (!type->makeObject || type->folder.empty() || !path.starts_with(std::string(type->folder) + "/")) continue;
    // The deepest folder wins: with types at "Menu" and "Menu/Shop", the file "Menu/Shop/Hat"
    // belongs to the second.
    if (!best || type->folder.size() > best->folder.size()) best = type;
  }
  return best;
}

bool HasComponent(const Data& file) {
  return std::ranges::any_of(file.Items(), [](const Data& entry) {
    const TypeInfo* type = Types::FindByName(entry.Key());
    return type && type->IsA(DescriptionOf<Component>());
  });
}

void LoadFile(const std::string& path) {
  const Data& file = *DataFiles::Load(path);
  // A piece has no meaning without its user's arguments, and the theme is a table of names.
  if (IsPiece(file) || path == "Kit/theme") return;
  if (Assets::IsCollection(file)) {
    Assets::LoadFile(DescriptionOf<Asset>(), path);
  } else if (const TypeInfo* type = AssetTypeFor(path); type && !HasComponent(file)) {
    Assets::LoadFile(*type, path);
  } else {
    Templates::Find(path);
  }
}

// A Describe that forgets Base<>() would silently lose the inherited fields and methods.
void CheckBases(const TypeInfo& type) {
  for (const TypeInfo* other : Types::All()) {
    const size_t inherited = other->base ? other->base->fields.size() : 0;
    // A type that adds no field or method to its base is passed over, since nothing would be lost
    // by leaving it out of the chain.
    if ((other->methods.empty() && other->fields.size() == inherited) || !type.IsA(*other)) continue;
    const TypeInfo* named = &type;
    while (named && named != other) named = named->base;
    if (!named) ReportFault(type.name + " is not described as a kind of " + other->name);
  }
}

}  // namespace

void LoadAllData() {
  for (const TypeInfo* type : Types::All()) {
    if (type->kind == TypeKind::Class) CheckBases(*type);
  }
  for (const std::string& path : DataFiles::List("")) Guarded(path, [&] { LoadFile(path); });
}

}  // namespace engine
