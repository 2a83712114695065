/*
 * Registers the club's types through five narrower functions; three are declared here by hand, so
 * their signatures must match their definitions.
 */
#include "club/RegisterClub.h"

#include "club/houses/RegisterHouses.h"
#include "club/sponsors/RegisterSponsors.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterCareer();
void RegisterGameServices();
void RegisterClubTown();

void RegisterClub() {
  RegisterCareer();
  RegisterGameServices();
  RegisterClubTown();
  RegisterHouses();
  RegisterSponsors();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
