#pragma once

#include "core/events/VellAction.h"
#include "people/actions/DelayedFieldAction.h"
#include "people/actions/FieldActionPointManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The stands of a gift shop's scene, and the action point in front of each.
class MarkerGiftStand : public Component {
 public:
  static void Describe(TypeBuilder<MarkerGiftStand>& type);

  // Empty outside a gift shop.
  static Handle<MarkerGiftStand> Instance();
  // -1 for a point at no stand.
  static int GetStandIndex(Handle<FieldActionPoint> point);
  // In world space.
  static std::vector<Vec3> GetStandsPos();

  std::vector<Handle<Node>> stands;
  std::vector<Handle<FieldActionPoint>> points;

 protected:
  void OnCreated() override { instance = this; }

 private:
  static inline Handle<MarkerGiftStand> instance;
};

// Lets the passer-by who lingers at its stand buy what is shown there.
class FieldActionGiftItemBuy : public DelayedFieldAction {
 public:
  // With the stand and the price.
  static inline VellAction<int, int> OnFieldActionGiftItemBuy;

  void StartAction(Handle<PeopleEntityControl> people) override;

  Handle<PeopleEntityControl> pe;

 private:
  void TakeEffect() override;
};

// Sends visitors only to the stands that have something on sale.
class FieldActionPointGiftShopManager : public FieldActionPointManager {
 public:
  int GetAvailableRandomActionUID(const Ref<People>& p, bool writeOwnedMark) override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
