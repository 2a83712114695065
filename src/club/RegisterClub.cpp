#include "club/RegisterClub.h"

#include "club/houses/RegisterHouses.h"
#include "club/sponsors/RegisterSponsors.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterClub() {
  RegisterHouses();
  RegisterSponsors();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
