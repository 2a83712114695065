#include "engine/reflect/TypeBuilder.h"
#include "screens/matchday/MatchInfoMenus.h"
#include "screens/matchday/UIMatchTeamSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterMatchDay() {
  Register<MenuMatchFriendInfo>();
  Register<MenuMatchPlayoffFinal>();
  Register<MenuMatchPlayoffSemiFinal>();
  Register<MenuMatchRegularInfo>();
  Register<MenuMatchSuddenInfo>();
  Register<UIMatchTeamSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
