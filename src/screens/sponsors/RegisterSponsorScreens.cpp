/*
 * Registers the sponsor screens, slots and agreement modal for reflection. SponsorSlot and
 * SponsorListMenu, which serve as bases, get no call of their own.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/sponsors/MenuSponsor.h"
#include "screens/sponsors/ModalSponsorAgreement.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterSponsorScreens() {
  Register<MenuSponsor>();
  Register<MenuSponsorTop>();
  Register<MenuSponsorList>();
  Register<MenuSponsorOffer>();
  Register<UISponsorListSlot>();
  Register<UISponsorOffserSlot>();
  Register<ModalSponsorAgreement>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
