#pragma once

#include "engine/render/gpu/Bitmap.h"

namespace app {

// The game's icon, drawn from its mesh at `side` by `side` pixels on a transparent ground. Needs the data and the types
// (PrepareGame); empty, and reported, when the mesh is missing.
engine::Bitmap DrawIcon(int side);

}  // namespace app
