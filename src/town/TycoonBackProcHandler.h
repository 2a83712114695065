#pragma once

#include "ui/menu/BackProcHandler.h"

namespace VellPackage::Tycoon {

// Makes the back key leave the house that the player is in.
class TycoonBackProcHandler : public BackProcHandler {
 public:
  bool Handler() override;
};

}  // namespace VellPackage::Tycoon
