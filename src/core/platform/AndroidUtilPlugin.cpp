/*
 * Forwards requests to the country plug-in, which is fetched at the first use and then kept.
 * InitActivity comes first, since it tells the plug-in the name of the node that receives the
 * answers.
 */
#include "core/platform/AndroidUtilPlugin.h"

#include "engine/services/Plugins.h"

namespace VellPackage {

void AndroidUtilPlugin::InitActivity(Handle<Node> obj) {
  receiveObject = obj;
  LogPlatform("currActivity4");
  GetAndroidJavaObject().Init(obj->Name());
}

void AndroidUtilPlugin::RequestNationalCode() { GetAndroidJavaObject().RequestNationalCode(); }

void AndroidUtilPlugin::RequestFragment() { GetAndroidJavaObject().RequestFragment(); }

void AndroidUtilPlugin::TestMethod(const std::string& name) { GetAndroidJavaObject().TestMethod(name); }

CountryPlugin& AndroidUtilPlugin::GetAndroidJavaObject() {
  if (!currActivity) currActivity = &CountryPlugin::Get();
  return *currActivity;
}

}  // namespace VellPackage
