#pragma once

#include "core/settings/CostType.h"
#include "core/settings/Pref.h"

namespace engine {
class Node;
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace VellPackage {

// The framework's settings: how the game starts, the screen, and how currencies are shown.
class PrefVellPackage : public Pref<PrefVellPackage> {
 public:
  static void Describe(TypeBuilder<PrefVellPackage>& type);
  // The icon of coins, gems or a rewarded advert; none for any other type.
  static const Sprite* GetSprite(CostType costType);

  // Of several assets the one with the highest priority is used, and of equals the first.
  void Init() override;

  int priority = 0;
  bool startAndJumpScene = false;
  std::string startSceneName;  // Empty: the flow starts in whichever scene comes first.
  std::string startFsmName;    // Empty: no flow starts.
  std::vector<std::string> allwaysLoadAssetBundle;
  Handle<Node> notEnoughCreditModal;  // A template with a MenuCreditBuyModal.
  float preventDragClickRange = 30;   // Squared pixels.
  Vec2 screenSize{0};
  Vec2 resolutionSize{0};
  bool forcedResolutionSize = false;

  const SpriteAtlas* atals = nullptr;
  std::string pointSprName, pointCashSprName, rewardAdSprName;
  // The atlas of the icons inside rich text, and their names in it.
  std::string textMeshSpriteName;
  std::string pointTextMeshName, pointCashTextMeshName, rewardAdTextMeshName;
  // Text keys.
  std::string freeName, notAvailableName, rewardAdName;

 private:
  void ForceResolution() const;
};

}  // namespace VellPackage
