/*
 * Resets the shared state at the start and keeps the news feed. Each change to the feed is
 * followed by OnNewMessageEnter, so listeners find the list already updated.
 */
#include "club/state/TycoonStateSB.h"

#include "people/shop/ItemUse.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

void RedrawLineUps() { TycoonStateSB::Instance->OnTeamEntryChange.Raise(); }

}  // namespace

void TycoonStateSB::Init() {
  TycoonStateAD::Init();
  Instance = this;
  currentDragSlot = nullptr;
  retirementPlayer = nullptr;
  messageEntry.clear();
  OnItemUsed.AddListener(&RedrawLineUps);
}

void TycoonStateSB::NewMessage(MessageEntry msg) {
  // Relies on the enum's order: the six match times come first, so a type inserted before
  // FinalGameDay would replace its old entry too.
  const bool replaces = msg.type <= MessageType::FinalGameDay || msg.type == MessageType::NewSponsorOffer;
  const auto old = replaces ? std::ranges::find(messageEntry, msg.type, &MessageEntry::type) : messageEntry.end();
  // Taken before push_back, which may invalidate the iterator. With three entries and no match
  // this is 3, the place the new one gets.
  const int index = static_cast<int>(old - messageEntry.begin());
  if (old == messageEntry.end()) {
    messageEntry.push_back(std::move(msg));
  } else {
    *old = std::move(msg);
  }
  OnNewMessageEnter.Raise(index);
}

void TycoonStateSB::ClearMessage() {
  messageEntry.clear();
  OnNewMessageEnter.Raise(-1);
}

void TycoonStateSB::ClearMessage(MessageType type) {
  std::erase_if(messageEntry, [type](const MessageEntry& entry) { return entry.type == type; });
  OnNewMessageEnter.Raise(-1);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
