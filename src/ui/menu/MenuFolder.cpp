/*
 * Turns menu names into template paths and checks whether a name stands for a menu at all. The
 * check goes from the folder listing to the object dictionary, and loads the scenes only when both
 * know nothing.
 */
#include "ui/menu/MenuFolder.h"

#include <algorithm>

#include "core/resources/ObjectDictionary.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/scene/templates/Templates.h"
#include "ui/menu/Menu.h"

namespace VellPackage::MenuFolder {

std::vector<std::string> PathsOf(const std::string& name) {
  std::vector<std::string> paths = DataFiles::List("Menu");
  // The slash makes the whole file name count: Shop keeps Menu/Town/Shop but drops Menu/BigShop.
  if (!name.empty()) std::erase_if(paths, [&](const std::string& path) { return !path.ends_with("/" + name); });
  return paths;
}

bool IsKnownName(const std::string& name) {
  const bool isVariable = name.starts_with('~');
  if (isVariable || !PathsOf(name).empty() || ObjectDictionary::GetObjData(name)) return true;
  return std::ranges::any_of(Templates::LoadAll("Scene"), [&](Handle<Node> scene) {
    return std::ranges::any_of(scene->FindAll(name),
                               [](Handle<Node> node) { return bool(node->GetComponent<Menu>()); });
  });
}

}  // namespace VellPackage::MenuFolder
