#pragma once

#include "core/frame/UpdatableBehaviour.h"
#include "engine/tween/Tween.h"
#include "people/TycoonStateAD.h"
#include "town/effects/EffectOptionTable.h"
#include "ui/tabs/Tab.h"

namespace engine {
class Label;
}

namespace VellPackage::Tycoon {

// The side bonus that a house would get from a house being built or moved beside it.
class UINewPosInfoSlot : public Component {
 public:
  static void Describe(TypeBuilder<UINewPosInfoSlot>& type);

  void Init(int sideEffect);

  Handle<Label> bonusText;
};

// The side bonus that a house has.
class UIHouseBadgeSideEffect : public Component {
 public:
  static void Describe(TypeBuilder<UIHouseBadgeSideEffect>& type);

  void Init(Ref<HouseVal> house);
  void UpdateUI();

  Handle<Label> effectText;

 private:
  Ref<HouseVal> _houseVal;
};

// The main kind of a house's effects.
class UIHouseBadgeType : public Component {
 public:
  static void Describe(TypeBuilder<UIHouseBadgeType>& type);

  void Init(const Ref<HouseVal>& house);

  Handle<Label> typeText;
};

// How many players and visitors are in a house.
class UIHouseBadgePlayerCount : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<UIHouseBadgePlayerCount>& type);

  void Init(Ref<HouseVal> house);
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<Label> countText, peopleText;
  float updateInterval = 1;

 private:
  Ref<HouseVal> _houseVal;
  float nextUpdateTime = 0;
};

// Stands over a house with its badge, and lets what the house gives float up from it.
class UIFieldSlotHouse : public Component {
 public:
  static void Describe(TypeBuilder<UIFieldSlotHouse>& type);

  void UpdateBadgeType(Adoptor::HouseBadgeType type);
  void EffectRaised(Ref<HouseVal> val, EffectOptionTable table);
  void EffectGetCoinRaised(Ref<HouseVal> val, int coin);
  void OnMarkAnimEnd() { effectMark->SetActive(false); }
  void OnMarkAnimEnd2() { effectMark2->SetActive(false); }

  int houseUID = 0;  // Set before the marker is enabled.
  // For effects and for coins; each has a CanvasGroup.
  Handle<Node> effectMark, effectMark2;
  Handle<Label> effectText, effectText2;
  float effectMarkStartY = 0, effectMarkEndY = 0;
  Handle<Tab> badgeState;
  Handle<UIHouseBadgeSideEffect> badgeSideEffect;
  Handle<UIHouseBadgeType> badgeType;
  Handle<UIHouseBadgePlayerCount> badgePlayerCount;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Tween FloatUp(Handle<Node> mark);

  Ref<HouseVal> houseVal;
  Tween markTween, markTween2;
};

}  // namespace VellPackage::Tycoon
