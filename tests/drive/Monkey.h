#pragma once

namespace drive {

// Taps, drags and presses back at random. Throws at the first fault, and when nothing on screen has responded for a
// minute of game time.
void RunMonkey(int steps);

}  // namespace drive
