#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/base/numbers/Math.h"
#include "engine/reflect/TypeInfo.h"

// The game's code uses the engine's names unqualified.
namespace VellPackage {
using namespace engine;
}
