/*
 * Registers the dialog base, the credit modal and the two concrete modals for reflection in one
 * call.
 */
#include "engine/reflect/TypeBuilder.h"
#include "ui/modal/MenuCreditBuyModal.h"
#include "ui/modal/ModalMenu.h"

namespace VellPackage {

void RegisterModals() {
  Register<ModalDialog>();
  Register<MenuCreditBuyModal>();
  Register<Tycoon::ModalMenu>();
  Register<Tycoon::ModalIconMenu>();
}

}  // namespace VellPackage
