/*
 * Drops both house selections before the base class's own Init runs.
 */
#include "town/TycoonState.h"

namespace VellPackage::Tycoon {

void TycoonState::Init() {
  selectedHouse = nullptr;
  selectBuildHouse = nullptr;
  ModelStable::Init();
}

}  // namespace VellPackage::Tycoon
