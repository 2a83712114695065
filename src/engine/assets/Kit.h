#pragma once

#include "engine/assets/data/Data.h"

namespace engine {

// Resolves the reuse in a file's tree: `use`, `with`, `params`, `define`, slots, `set`, `if`, `unless`, `each` and
// `repeat`. docs/data.md describes them. Throws a DataError.
Data ExpandKit(const Data& file);

// Whether a file is only there to be used by others: it has `params`, or nothing but `define`.
bool IsPiece(const Data& file);

}  // namespace engine
