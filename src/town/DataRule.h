#pragma once

#include <string>

#include "engine/base/Fault.h"

namespace VellPackage::Tycoon {

// For the data check: reports the rule when the data breaks it.
inline void CheckRule(bool holds, const std::string& rule) {
  if (!holds) engine::ReportFault(rule);
}

}  // namespace VellPackage::Tycoon
