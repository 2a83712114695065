#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace VellPackage::Tycoon {
class Interior;
}

// The two kinds of ticket that a rewarded video gives. Its answer may come after the slot is gone.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIHairTicketSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIHairTicketSlot>& type);

  void OnButtonBuyTicket();

  Handle<Label> hairTicketText;

 private:
  static void ActionBuyTicket(bool isSuccess);
  void OnEnabled() override;
  void OnDisabled() override;
  void UpdateUI(int num);
};

// The tickets of the selected living room.
class UIInteriorTicketSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIInteriorTicketSlot>& type);

  void OnButtonBuyTicket();

  Handle<Label> ticketText;

 private:
  static void ActionBuyTicket(bool isSuccess, const Ref<Interior>& room);
  void OnEnabled() override;
  void OnDisabled() override;
  void UpdateUI();
};

// How far the videos watched for the selected living room have come towards its gem bonuses.
class UIInteriorAdReward : public Component {
 public:
  static void Describe(TypeBuilder<UIInteriorAdReward>& type);

  Handle<Node> rewardAdViewGauge;
  // Its widths at no video and at the last mark.
  float gaugeRangeStart = 0;
  float gaugeRangeEnd = 0;
  std::vector<Handle<Node>> checkMark;
  Handle<Label> viewCountText;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void UpdateUI();
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
