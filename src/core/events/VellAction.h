#pragma once

#include "core/Prelude.h"
#include "engine/base/Event.h"

namespace VellPackage {

// The game's events: AddListener(this, &T::Method), RemoveListener, RemoveAllListener and Raise.
template <class... Args>
using VellAction = Event<Args...>;

}  // namespace VellPackage
