#pragma once

namespace drive {

// Registers the screen of the test scene MenuShow.
void RegisterMenuShowcase();

}  // namespace drive
