#pragma once

#include "economy/Cost.h"

namespace VellPackage::Tycoon {

class HouseVal;

// What a week's job at the house pays that many workers, with the club's bonus.
Cost JobPay(const HouseVal& house, int workers);

}  // namespace VellPackage::Tycoon
