#pragma once

#include <limits>

namespace VellPackage::Tycoon {

// Advances a uid counter. Uids are positive, so 1 follows the largest.
inline int NextUID(int& lastUID) { return lastUID = lastUID == std::numeric_limits<int>::max() ? 1 : lastUID + 1; }

}  // namespace VellPackage::Tycoon
