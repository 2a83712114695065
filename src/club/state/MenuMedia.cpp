/*
 * Keeps the players and the sponsor picked for media work in static slots, where null marks a free
 * slot. Adding and removing go through the slots and raise the event of that kind of job, while
 * the Check methods only filter them. BranchMediaState turns stateNum into the event that the
 * state machine receives.
 */
#include "club/state/MenuMedia.h"

#include <span>

#include "club/Lists.h"
#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Answers whether a slot held `from`.
bool ReplaceFirst(std::span<Ref<Player>> slots, const Ref<Player>& from, const Ref<Player>& to) {
  // Searching for null finds the first free slot, so one helper serves both adding and removing.
  const int index = IndexIn(slots, from);
  if (index >= 0) slots[index] = to;
  return index >= 0;
}

// Players who stay keep their positions, so a gap can open between them; the next AddPrPlayerSlot
// fills the first one.
void KeepOnly(std::span<Ref<Player>> slots, const PlayerList& allowed) {
  for (Ref<Player>& player : slots) {
    if (!Holds(allowed, player)) player = nullptr;
  }
}

}  // namespace

void MenuMedia::Describe(TypeBuilder<MenuMedia>& type) { type.Methods<&MenuMedia::BranchMediaState>(); }

bool MenuMedia::AddSnsPlayerSlot(const Ref<Player>& player) {
  // Must be read before the assignment, after which the answer would be true for whoever is
  // passed.
  const bool wasSelected = IsSnsSelected(player);
  snsSelectedPlayer = player;
  OnSnsSelectedChange.Raise();
  return wasSelected;
}

void MenuMedia::RemoveSnsPlayerSlot(const Ref<Player>&) {
  // The exchange empties the slot and yields its old content, so clearing an empty slot raises
  // nothing.
  if (std::exchange(snsSelectedPlayer, nullptr)) OnSnsSelectedChange.Raise();
}

bool MenuMedia::AddPrPlayerSlot(const Ref<Player>& player) {
  const bool isAdded = ReplaceFirst(prSelectedPlayer, nullptr, player);
  if (isAdded) OnPrSelectedChange.Raise();
  const Handle<TutorialManager> tutorial = TutorialManager::Instance();
  // Looked up after the insert, so the pick that fills the third and last slot already moves the
  // tutorial on.
  const bool isFull = !Holds(prSelectedPlayer, Ref<Player>());
  if (isFull && tutorial->IsInTutorialState("tutoMedia.mediaSelectPlayer")) tutorial->NextTutorial();
  return isAdded;
}

void MenuMedia::RemovePrPlayerSlot(const Ref<Player>& player) {
  if (ReplaceFirst(prSelectedPlayer, player, nullptr)) OnPrSelectedChange.Raise();
}

bool MenuMedia::IsPrSelected(const Ref<Player>& player) { return Holds(prSelectedPlayer, player); }

bool MenuMedia::AddAdPlayerSlot(const Ref<Player>& player) {
  // The only slot is overwritten, so a new pick replaces the earlier one and adding cannot fail.
  adSelectedPlayer[0] = player;
  OnAdSelectedChange.Raise();
  return true;
}

void MenuMedia::RemoveAdPlayerSlot(const Ref<Player>& player) {
  if (ReplaceFirst(adSelectedPlayer, player, nullptr)) OnAdSelectedChange.Raise();
}

// The single reference is passed as a span of one slot, so KeepOnly changes it in place.
void MenuMedia::CheckSnsList(const PlayerList& confirmedList) { KeepOnly({&snsSelectedPlayer, 1}, confirmedList); }

void MenuMedia::CheckPrList(const PlayerList& confirmedList) { KeepOnly(prSelectedPlayer, confirmedList); }

void MenuMedia::CheckAdList(const PlayerList& confirmedList) { KeepOnly(adSelectedPlayer, confirmedList); }

void MenuMedia::SetSelectedAdSponsor(const Ref<SponsorVal>& sponsor) {
  // Stored before the event, so a listener that calls SelectedAdSponsor gets the new sponsor.
  selectedAdSponsor = sponsor;
  OnSelectedAdSponsor.Raise(sponsor);
}

void MenuMedia::BranchMediaState() {
  constexpr const char* kEvents[] = {"MEDIA_MEDIA", "MEDIA_SNS", "MEDIA_AD"};
  // A stateNum outside 0 to 2 sends no event.
  if (stateNum >= 0 && stateNum < std::ssize(kEvents)) FsmEntity::SendEvent(kEvents[stateNum]);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
