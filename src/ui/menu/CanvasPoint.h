#pragma once

#include "core/Prelude.h"

namespace VellPackage {

// Where the main camera shows a point of the world, from the middle of the main menu panel's canvas.
Vec2 CanvasPointOf(Vec3 worldPoint);

}  // namespace VellPackage
