#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The speaker tickets that are left in this match.
class UISpeakerTicketSlot : public Component {
 public:
  static void Describe(TypeBuilder<UISpeakerTicketSlot>& type);

  Handle<Label> ticketNum;
  Handle<CanvasGroup> canvasGroup;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ShowTickets(int count);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
