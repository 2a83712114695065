#pragma once

#include "people/items/ItemVal.h"

// The bats and balls that figures hold.
namespace VellPackage::Tycoon::Adoptor::Props {

// The piece's row, or that of the plain bat or ball when the piece is not valid.
const ItemAttachable& BatRow(const Ref<ItemVal>& piece);
const ItemAttachable& BallRow(const Ref<ItemVal>& piece);

// An active copy of the row's template in the row's material.
Handle<Node> Make(const ItemAttachable& row);

}  // namespace VellPackage::Tycoon::Adoptor::Props
