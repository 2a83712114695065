#pragma once

#include "ui/menu/MenuWithTween.h"

namespace VellPackage::Tycoon {

// The way out of a room.
class MenuExitInterior : public MenuWithTween<MenuExitInterior> {};

}  // namespace VellPackage::Tycoon
