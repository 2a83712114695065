#pragma once

#include "club/tables/PrefSoftBall.h"
#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace VellPackage {
class Tab;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIRewardAdTime;

// One step of the advert ladder: it ripens on real time, and is then taken by watching a video.
class UIRewardAdTimeSlot : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<UIRewardAdTimeSlot>& type);

  void Init(int rewardID, int rewardCount);
  void OnButtonSelect();
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<UIRewardAdTime> rTime;
  Handle<Node> shadowAnchor;  // One highlight for each step.
  Handle<Tab> stateTab;
  Handle<Image> bgImg;
  std::array<const Sprite*, 2> bgSprite{};  // Current or taken, later.
  Handle<Label> rewardText, remainTimeText;
  Handle<Node> remainTimeGauge;

 private:
  enum State { kLater, kWaiting, kReady, kTaken };

  static void ActionRewardGet(bool isSuccess, int rewardID, Handle<UIRewardAdTime> ladder);
  void UpdateUI();
  void ShowWait(float elapsed);

  int _rewardID = 0;
  int _rewardCount = 0;
  RewardAdTime _reward;
  bool isInited = false;
  State _currentState = kLater;
};

// The advert ladder, which starts anew each real day.
class UIRewardAdTime : public Component {
 public:
  static void Describe(TypeBuilder<UIRewardAdTime>& type);
  static int CurrentStep();
  // Real seconds since the last step was taken.
  static float Elapsed();
  // Starts the wait of the step after this one, and redraws the ladder if it is still there.
  static void RewardGet(int rewardID, Handle<UIRewardAdTime> ladder);

  void UpdateUI();

  std::vector<Handle<UIRewardAdTimeSlot>> slots;

 private:
  void OnEnabled() override { UpdateUI(); }
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
