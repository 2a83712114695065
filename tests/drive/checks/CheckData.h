#pragma once

namespace drive {

// Loads every shipped data file and reports as faults whatever is wrong, missing or never used.
void CheckData();

}  // namespace drive
