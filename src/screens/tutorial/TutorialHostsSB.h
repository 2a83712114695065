#pragma once

#include "ui/tutorial/menus/TuFsmEntity.h"
#include "ui/tutorial/menus/TutorialMenuManager.h"

// The game's names for the hosts of the tutorial layer. They add nothing.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class TuFsmEntitySB : public TuFsmEntity {};

class TutorialManagerSB : public TutorialMenuManager {};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
