#pragma once

#include <optional>

#include "engine/base/numbers/Math.h"

// What the game is shown on, which the window or the driver keeps up to date. Screen points have y up.
namespace engine::Screen {

// In pixels; 1280 x 720 until something sets it.
int Width();
int Height();
Vec2 Size();
void SetSize(int width, int height);

// Pixels per inch.
float Dpi();
void SetDpi(float dpi);

// The window never runs faster than 60 frames a second; 0 asks for that.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Asks the window to go full screen at this resolution.
void RequestResolution(int width, int height);
std::optional<glm::ivec2> TakeResolutionRequest();

}  // namespace engine::Screen
