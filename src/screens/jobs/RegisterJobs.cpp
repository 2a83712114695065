/*
 * Registers the component types of the job screens with the engine's reflection, one line per
 * type; JobView is a plain struct, so it has none.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/jobs/MenuArbeit.h"
#include "screens/jobs/MenuArbeitDetail.h"
#include "screens/jobs/UIArbeitBadge.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterJobs() {
  Register<MenuArbeit>();
  Register<SlotArbeit>();
  Register<MenuArbeitDetail>();
  Register<UIArbeitPlayerSlot>();
  Register<UIArbeitPlayerPicker>();
  Register<UIArbeitListSelect>();
  Register<UIArbeitBadge>();
  Register<UIArbeitNewBadge>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
