#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace VellPackage {

// Shows the game's version.
class AppVersionUI : public Component {
 public:
  static void Describe(TypeBuilder<AppVersionUI>& type);

  Handle<Label> versionText;

 protected:
  void OnEnabled() override;
};

// Shows the badge of the store that this build is for, and hides the other's.
class PlatformSelectObject : public Component {
 public:
  static void Describe(TypeBuilder<PlatformSelectObject>& type);

  Handle<Node> googleImg, iOSImg;

 protected:
  void OnEnabled() override;
};

// A node, made on demand, to which a platform's cloud storage can address its messages.
class ICloudManager : public Component {
 public:
  static Handle<ICloudManager> GetInstance();

 private:
  static inline Handle<ICloudManager> _instance;
};

}  // namespace VellPackage
