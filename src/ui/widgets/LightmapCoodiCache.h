#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace VellPackage {

// Gives the renderers of an instantiated model their places in a lightmap back.
class LightmapCoodiCache : public Component {
 public:
  struct LightRenderInfo {
    static void Describe(TypeBuilder<LightRenderInfo>& type);

    Handle<Renderer> render;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
  };

  static void Describe(TypeBuilder<LightmapCoodiCache>& type);

  void ApplyLightMapInfo(int lightmapIndex);

  bool applyOnEnable = false;
  std::vector<LightRenderInfo> lightmapRenderInfo;

 protected:
  void OnEnabled() override;
};

}  // namespace VellPackage
