#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Replaces the children of `row` by `count` active copies of `card`, which `init` fills. The first stands at `startX`,
// and as much is left free behind the last. A short row is centred; a long one starts at the left.
void FillCardRow(Handle<Node> row, Handle<Node> card, int count, float startX, float interval,
                 const std::function<void(int index, Node& card)>& init);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
