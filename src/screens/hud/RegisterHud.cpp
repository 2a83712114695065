#include "engine/reflect/TypeBuilder.h"
#include "screens/hud/UICredit.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterHud() { Register<UICredit>(); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
