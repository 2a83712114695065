/*
 * Dresses the players at the pool in the underwear model and lets walkers wait only at deck height
 * or above.
 */
#include "club/houses/PeopleManagerSwim.h"

#include "people/Character.h"
#include "people/crowd/PeopleEntityControl.h"
#include "people/figures/PlayerEntityOutfit.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void PeopleManagerSwim::DressPlayer(PlayerEntityOutfit& outfit, const Character& player) {
  // Switched off first, so that a change of equipment does not replace the model chosen below.
  outfit.DisableUpdateWhenEquipChange();
  outfit.Init(player.appearance, 0);
  outfit.UpdateModel(PlayerEntityOutfit::kUnderwear);
}

bool PeopleManagerSwim::CanWait(const PeopleEntityControl& walker) const {
  constexpr float kDeckHeight = 0.4f;
  return walker.GetNode()->WorldPosition().y >= kDeckHeight;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
