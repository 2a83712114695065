#pragma once

#include <string>

namespace VellPackage {

// Shows a text on the scene's ToasterMessage; in a scene without one nothing happens.
void Toast(const std::string& text, const std::string& soundName = "");
// The same for the key of a text that says why something was refused.
void ToastRefusal(const std::string& key);

}  // namespace VellPackage
