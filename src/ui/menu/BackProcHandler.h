#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// Is asked first when no menu takes the back key.
class BackProcHandler : public Component {
 public:
  // Answers whether it took the key.
  virtual bool Handler() { return false; }
};

}  // namespace VellPackage
