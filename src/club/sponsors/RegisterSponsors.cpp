/*
 * Registers the types for sponsors, media work and hired players with the reflection system.
 */
#include "club/sponsors/RegisterSponsors.h"

#include "club/sponsors/MediaTables.h"
#include "club/sponsors/MercPlayer.h"
#include "club/sponsors/SponsorVal.h"
#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterSponsors() {
  Register<Sponsor>();
  Register<SponsorVal>();
  Register<Sns>();
  Register<MediaPR>();
  Register<PeopleWant>();
  Register<MercPlayer>();
  // Lets data refer to sponsors by name; an id that Sponsor::Find does not know is rejected.
  DataReader::AddNameKind("sponsor", [](const std::string& id) { return Sponsor::Find(id) != nullptr; });
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
