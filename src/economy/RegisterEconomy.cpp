#include "economy/RegisterEconomy.h"

#include "economy/Mission.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RegisterEconomy() {
  Register<Cost>();
  Register<Reward>();
  Register<RewardPack>();
  Register<MissionEntity>();
  Register<Mission>();
}

}  // namespace VellPackage
