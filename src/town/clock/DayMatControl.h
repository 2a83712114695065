#pragma once

#include "core/frame/UpdatableBehaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
}  // namespace engine

namespace VellPackage::Tycoon {

// Tints the town's materials by the hour of the game day.
class DayMatControl : public UpdatableBehaviour {
 public:
  struct DayMat {
    const Material* targetMat = nullptr;
    // The material's untinted centre colour.
    Color originalColor;
    // The ends of the running transition.
    Color fromColor, targetColor;

    static void Describe(TypeBuilder<DayMat>& type);
  };

  // From that hour on, every material is multiplied by the colour.
  struct TimeToColor {
    float hour = 0;
    Color targetColor;

    static void Describe(TypeBuilder<TimeToColor>& type);
  };

  static void Describe(TypeBuilder<DayMatControl>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  // Jumps to the colour of the current hour.
  void OnDayStart();
  void TweenToColor(int index, float duration);
  void LerpColor();
  void ResetDayColor();

  std::vector<DayMat> dayMat;
  // In order of the hour.
  std::vector<TimeToColor> timeToColor;
  float transitionDuration = 0;

 protected:
  void DoOnEnable() override;
  void DoOnDisable() override;

 private:
  bool HasBegun(int index) const;

  // The tick within the day of each entry.
  std::vector<int> tickTable;
  int currentColorIndex = 0;
  float colorTranstion = 0;
  Tween tween;
};

}  // namespace VellPackage::Tycoon
