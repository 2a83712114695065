#pragma once

#include "club/roster/PlayerTypes.h"
#include "match/controls/TouchControl.h"

namespace VellPackage {
class ImageColorUpdatable;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIStrikeZoneHandle;

// A bar that fills, and that a touch stops with a mark.
class GaugeControl : public TouchControl {
 public:
  static void Describe(TypeBuilder<GaugeControl>& type);

  Handle<Node> gauge;  // Scaled along x.
  Handle<Node> accMark;
  Vec3 gaugeFrom{0}, gaugeTo{0}, markerOffset{0};
  float speed = 1;  // Fills a second.
  float currentGauge = 0;
  float accuracyValue = 0;

 protected:
  void SetGauge(float value);
  void ShowMark(Handle<Node> mark, float value) const;
  void StopAccuracyAt(float value);
};

// The user's pitch: a drag aims it, and a second touch stops the gauge in a window that narrows with every pass.
class PittingPointerControl : public GaugeControl {
 public:
  enum class State { Point, Accuracy, End };
  static constexpr int kLevelCount = 5;

  static void Describe(TypeBuilder<PittingPointerControl>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  void SetStrikeZone();
  void AlignChangeBallPointer();
  // From the pointer back along the way by which the ball comes in.
  static Vec2 CalcChangeBall(PlayerSpecialist ballType, float pow);
  // 1 in the middle of the window, 0 from its edges on.
  float GetAccuracyQuality() const;
  void ConversionBallPoint();
  void NextEvent();

  Handle<Node> tipObj;
  Handle<Node> pointer;
  std::vector<Handle<Node>> basePointer;  // Children of the pointer.
  Handle<UIStrikeZoneHandle> strikeZone;
  Handle<Node> gaugeObj;
  Handle<Node> accRange;
  Handle<ImageColorUpdatable> accEffectMark;
  std::vector<float> accuracyMin, accuracyMax;  // The window of each level.

  State state = State::Point;
  int accuracyLev = 0;
  Vec2 centerStrikeZone{0}, maxZone{0}, minZone{0};

 private:
  void DoOnEnable() override;
  void DoOnDisable() override;
  void OnTouchBegin(Vec2 position) override;
  void OnTouchMove(Vec2 position) override { dragPos = position; }
  void OnTouchEnd() override;

  void FollowDrag();
  void StartGauge();
  void FillGauge(float seconds);
  void ThrowSoon();

  bool isDrag = false;
  Vec2 pStartPos{0}, startPos{0}, dragPos{0};
  bool isThrowing_ = false;
};

// Another way to pitch: one touch starts the gauge, the second sets the power and the third, on its way back, the
// accuracy. The pitch reads neither.
class PitchingGaugeControl : public GaugeControl {
 public:
  enum class GaugeState { Ready, Accuracy, Power, End };

  static void Describe(TypeBuilder<PitchingGaugeControl>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<Node> topOjb, target;
  Handle<Node> powMark;
  float accuracyMin = 0, accuracyMax = 0, powerMin = 0, powerMax = 0;

  GaugeState state = GaugeState::Ready;
  bool isLeftDir = false;
  float powerValue = 0;

 private:
  void DoOnEnable() override;
  void OnTouchBegin(Vec2 position) override;
  void Finish();
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
