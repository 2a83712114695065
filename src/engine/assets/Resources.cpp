/*
 * Decides from a file's content and folder whether it is a collection, a single asset or a
 * template, and passes the path to the loader for that kind. The order of the tests matters: a
 * collection names its types itself, so its folder is not asked, and a template may lie in an
 * asset type's folder.
 */
#include "engine/assets/Resources.h"

#include <algorithm>

#include "engine/assets/Kit.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"

namespace engine {
namespace {

// The type of a file of bare fields: the one whose folder it lies in. Null for a template.
const TypeInfo* AssetTypeFor(const std::string& path) {
  const TypeInfo* best = nullptr;
  for (const TypeInfo* type : Types::All()) {
    // The added slash keeps the folder "Menu" from claiming "MenuOld/a".
    if (!type->makeObject || type->folder.empty() || !path.starts_with(std::string(type->folder) + "/")) continue;
    if (!best || type->folder.size() > best->folder.size()) best = type;
  }
  return best;
}

// A key that names a component type marks a template, whichever folder the file is in.
bool HasComponent(const Data& file) {
  return std::ranges::any_of(file.Items(), [](const Data& entry) {
    const TypeInfo* type = Types::FindByName(entry.Key());
    return type && type->IsA(DescriptionOf<Component>());
  });
}

Asset* FirstAsset(const TypeInfo& type, const std::string& path) {
  const std::vector<Asset*> assets = Assets::LoadFile(type, path);
  return assets.empty() ? nullptr : assets.front();
}

}  // namespace

Handle<Object> Resources::Find(const std::string& path) {
  const Data* file = DataFiles::Load(path);
  // These files exist but hold nothing usable alone, so they answer like a missing one.
  if (!file || IsPiece(*file) || path == "Kit/theme") return nullptr;
  if (Assets::IsCollection(*file)) return FirstAsset(DescriptionOf<Asset>(), path);
  if (const TypeInfo* type = AssetTypeFor(path); type && !HasComponent(*file)) return FirstAsset(*type, path);
  return Templates::Find(path);
}

}  // namespace engine
