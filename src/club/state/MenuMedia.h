#pragma once

#include <array>

#include "club/roster/team/TeamVal.h"
#include "core/events/VellAction.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class SponsorVal;

// Who is picked for a PR job, a post or an advert. The media screens and the clock's events share it.
class MenuMedia {
 public:
  static void Describe(TypeBuilder<MenuMedia>& type);

  // Answers whether he was selected already.
  static bool AddSnsPlayerSlot(const Ref<Player>& player);
  // Clears the selection, whoever it is.
  static void RemoveSnsPlayerSlot(const Ref<Player>& player);
  static bool IsSnsSelected(const Ref<Player>& player) { return player == snsSelectedPlayer; }

  // False when all slots are taken.
  static bool AddPrPlayerSlot(const Ref<Player>& player);
  static void RemovePrPlayerSlot(const Ref<Player>& player);
  static bool IsPrSelected(const Ref<Player>& player);

  static bool AddAdPlayerSlot(const Ref<Player>& player);
  static void RemoveAdPlayerSlot(const Ref<Player>& player);
  static bool IsAdSelected(const Ref<Player>& player) { return player == adSelectedPlayer[0]; }

  // Each drops, without an event, the selected players who are not in the list.
  static void CheckSnsList(const PlayerList& confirmedList);
  static void CheckPrList(const PlayerList& confirmedList);
  static void CheckAdList(const PlayerList& confirmedList);

  static Ref<SponsorVal> SelectedAdSponsor() { return selectedAdSponsor; }
  static void SetSelectedAdSponsor(const Ref<SponsorVal>& sponsor);

  static void BranchMediaState();

  static inline int stateNum = 0;  // 0 PR, 1 post, 2 advert.
  static inline Ref<Player> snsSelectedPlayer;
  static inline VellAction<> OnSnsSelectedChange;
  static inline std::array<Ref<Player>, 3> prSelectedPlayer;
  static inline VellAction<> OnPrSelectedChange;
  static inline std::array<Ref<Player>, 1> adSelectedPlayer;
  static inline VellAction<> OnAdSelectedChange;
  static inline Ref<SponsorVal> selectedAdSponsor;
  static inline VellAction<Ref<SponsorVal>> OnSelectedAdSponsor;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
