/*
 * Holds small components that set up version and store displays when enabled, and a cloud node
 * that is made at its first request.
 */
#include "core/platform/PlatformComponents.h"

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/Device.h"
#include "engine/text/Label.h"

namespace VellPackage {

void AppVersionUI::Describe(TypeBuilder<AppVersionUI>& type) {
  type.Base<Component>();
  type.Field<&AppVersionUI::versionText>();
}

// versionText is used without a test, so it must be set, unlike the optional images below.
void AppVersionUI::OnEnabled() { versionText->SetText(Format("VERSION {0}", Device::AppVersion())); }

void PlatformSelectObject::Describe(TypeBuilder<PlatformSelectObject>& type) {
  type.Base<Component>();
  type.OptionalFields<&PlatformSelectObject::googleImg, &PlatformSelectObject::iOSImg>();
}

void PlatformSelectObject::OnEnabled() {
  // Either image may be missing, and the other is still switched.
  if (googleImg) googleImg->SetActive(true);
  if (iOSImg) iOSImg->SetActive(false);
}

Handle<ICloudManager> ICloudManager::GetInstance() {
  if (!_instance) _instance = Node::Create("ICloudManager")->AddComponent<ICloudManager>();
  return _instance;
}

}  // namespace VellPackage
