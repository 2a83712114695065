/*
 * Shows the remaining speaker tickets and dims the slot when none is left, following an observable
 * value of PlayState while the component is enabled.
 */
#include "screens/broadcast/UISpeakerTicketSlot.h"

#include "club/match/PlayState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/canvas/Canvas.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UISpeakerTicketSlot::Describe(TypeBuilder<UISpeakerTicketSlot>& type) {
  type.Base<Component>();
  type.Fields<&UISpeakerTicketSlot::ticketNum, &UISpeakerTicketSlot::canvasGroup>();
}

void UISpeakerTicketSlot::OnEnabled() {
  PlayState::Instance->remainSpeakerTicker.AddListener(this, &UISpeakerTicketSlot::ShowTickets);
}

void UISpeakerTicketSlot::OnDisabled() {
  // The shared PlayState may be gone by the time this is disabled, and then there is no listener
  // list to leave.
  if (PlayState::Instance)
    PlayState::Instance->remainSpeakerTicker.RemoveListener(this, &UISpeakerTicketSlot::ShowTickets);
}

void UISpeakerTicketSlot::ShowTickets(int count) {
  ticketNum->SetText(std::to_string(count));
  canvasGroup->alpha = count > 0 ? 1 : 0.5f;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
