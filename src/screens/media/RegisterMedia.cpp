/*
 * Hands the media menus and their slots to Register, one call for each type, so a new component of
 * these screens needs its own line here.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/media/MenuMediaAD.h"
#include "screens/media/MenuMediaPR.h"
#include "screens/media/MenuMediaSns.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterMedia() {
  Register<MenuMediaTop>();
  Register<MediaPlayerSlot>();
  Register<MenuMediaPR>();
  Register<MenuMediaSns>();
  Register<MenuMediaAD>();
  Register<UIPrPlayerSlot>();
  Register<UISnsPlayerSlot>();
  Register<UIAdPlayerSlot>();
  Register<UIMediaAdSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
