/*
 * Chooses which settings asset is in force, lowers the screen resolution if that asset asks for
 * it, and looks up currency icons in its atlas. GetSprite reads through Instance, so it finds
 * nothing until Init has run.
 */
#include "core/settings/PrefVellPackage.h"

#include <cmath>

#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace VellPackage {

void PrefVellPackage::Describe(TypeBuilder<PrefVellPackage>& type) {
  using T = PrefVellPackage;
  type.Base<PrefBase>();
  type.Fields<&T::priority, &T::startAndJumpScene, &T::startSceneName, &T::startFsmName, &T::allwaysLoadAssetBundle>();
  type.OptionalFields<&T::notEnoughCreditModal, &T::atals>();
  type.Fields<&T::preventDragClickRange, &T::screenSize, &T::resolutionSize, &T::forcedResolutionSize>();
  type.Fields<&T::pointSprName, &T::pointCashSprName, &T::rewardAdSprName>();
  type.Fields<&T::textMeshSpriteName, &T::pointTextMeshName, &T::pointCashTextMeshName, &T::rewardAdTextMeshName>();
  type.Field<&T::freeName>().Names("text");
  type.Field<&T::notAvailableName>().Names("text");
  type.Field<&T::rewardAdName>().Names("text");
}

const Sprite* PrefVellPackage::GetSprite(CostType costType) {
  // The atlas is an optional field, so it can be null even when an Instance is set.
  if (!Instance || !Instance->atals) return nullptr;
  switch (costType) {
    case CostType::Point: return Instance->atals->GetSprite(Instance->pointSprName);
    case CostType::CashPoint: return Instance->atals->GetSprite(Instance->pointCashSprName);
    case CostType::RewardAd: return Instance->atals->GetSprite(Instance->rewardAdSprName);
    default: return nullptr;
  }
}

void PrefVellPackage::Init() {
  // Replaces the base Init, which would let the last asset win and would call LoadPref. The strict
  // comparison keeps the first of equals: priorities 1, 3, 3 leave the second asset.
  if (!Instance || Instance->priority < priority) Instance = this;
  if (Instance == this && forcedResolutionSize) ForceResolution();
}

// Only ever lowers the resolution, and keeps the display's shape.
void PrefVellPackage::ForceResolution() const {
  constexpr float kSameShape = 0.01f;
  const Vec2 display = Screen::Size();
  if (resolutionSize.x >= display.x || resolutionSize.y >= display.y) return;

  const float aspect = display.x / display.y;
  const float widerBy = aspect - resolutionSize.x / resolutionSize.y;
  glm::ivec2 resolution{TruncateToInt(resolutionSize.x), TruncateToInt(resolutionSize.y)};
  // The display's shape wins over the configured one by widening one side. For 1280x720, a
  // 2532x1170 display gives 1559x720, and a 2360x1640 display gives 1280x890.
  if (widerBy >= kSameShape) resolution.x = CeilToInt(aspect * resolutionSize.y);
  if (widerBy <= -kSameShape) resolution.y = CeilToInt(resolutionSize.x / aspect);
  Screen::RequestResolution(resolution.x, resolution.y);
}

}  // namespace VellPackage
