#include "people/RegisterPeople.h"

namespace VellPackage::Tycoon::Adoptor {

void RegisterPeople() {
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor
