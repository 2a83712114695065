#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class CountryPlugin;
}

namespace VellPackage {

// The bridge to the plug-in that knows the device's country. Its answers are messages to the node given to
// InitActivity, on a later frame.
class AndroidUtilPlugin {
 public:
  static inline Handle<Node> receiveObject;

  static void InitActivity(Handle<Node> obj);
  // Answered by "OnNationalCode" with a lower-case code such as "kr", or with the empty text.
  static void RequestNationalCode();
  static void RequestFragment();
  // Answered by "TestM" with `name`.
  static void TestMethod(const std::string& name);
  static CountryPlugin& GetAndroidJavaObject();

 private:
  static inline CountryPlugin* currActivity = nullptr;
};

}  // namespace VellPackage
