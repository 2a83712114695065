#pragma once

#include "core/Prelude.h"

// The templates under data/Menu. A menu is named after its file, in whichever subfolder that lies.
namespace VellPackage::MenuFolder {

// The paths of the templates of that name; of all of them for the empty name.
std::vector<std::string> PathsOf(const std::string& name);
// For the data check: whether this folder, the object dictionary or a scene has such a menu.
bool IsKnownName(const std::string& name);

}  // namespace VellPackage::MenuFolder
