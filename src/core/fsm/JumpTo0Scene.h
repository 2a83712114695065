#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// Marks a scene that is meant to be reached from the first one.
class JumpTo0Scene : public Component {};

}  // namespace VellPackage
