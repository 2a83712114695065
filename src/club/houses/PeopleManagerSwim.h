#pragma once

#include "people/crowd/PeopleManagerHouse.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The crowd of the swimming pool: players wear swimwear, and nobody stands about in the water.
class PeopleManagerSwim : public PeopleManagerHouse {
 protected:
  void DressPlayer(PlayerEntityOutfit& outfit, const Character& player) override;
  bool CanWait(const PeopleEntityControl& walker) const override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
