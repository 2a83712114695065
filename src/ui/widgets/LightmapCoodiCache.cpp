/*
 * Writes a lightmap index, together with the scale and offset stored for each renderer, to a list
 * of renderers. Callers choose the index through ApplyLightMapInfo; enabling does the same with
 * index 0, but only where applyOnEnable is set.
 */
#include "ui/widgets/LightmapCoodiCache.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace VellPackage {

void LightmapCoodiCache::LightRenderInfo::Describe(TypeBuilder<LightRenderInfo>& type) {
  type.Field<&LightRenderInfo::render>().Optional();
  type.Field<&LightRenderInfo::lightmapScaleOffset>();
}

void LightmapCoodiCache::Describe(TypeBuilder<LightmapCoodiCache>& type) {
  type.Base<Component>();
  type.Fields<&LightmapCoodiCache::applyOnEnable, &LightmapCoodiCache::lightmapRenderInfo>();
}

void LightmapCoodiCache::OnEnabled() {
  if (applyOnEnable) ApplyLightMapInfo(0);
}

void LightmapCoodiCache::ApplyLightMapInfo(int lightmapIndex) {
  for (const LightRenderInfo& info : lightmapRenderInfo) {
    // The renderer is an optional field, so an entry without one is passed over and the rest still
    // apply.
    if (!info.render) continue;
    info.render->lightmapIndex = lightmapIndex;
    info.render->lightmapScaleOffset = info.lightmapScaleOffset;
  }
}

}  // namespace VellPackage
