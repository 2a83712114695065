#pragma once

#include "engine/base/numbers/Math.h"

// What a player's hand does, fed to the engine as real input. Each runs the frames that it takes. Points are the
// engine's pixels, y up.
namespace drive {

void Tap(engine::Vec2 point, float holdSeconds = 0);
void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
void TurnWheel(engine::Vec2 point, float notches);
void PressBack();
// Runs frames until everything fed has been taken, and one more for its effects to be laid out.
void DeliverInput();

}  // namespace drive
