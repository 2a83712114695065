#pragma once

#include "engine/base/Math.h"

// The size of the picture in pixels, which the window or the driver sets. Screen points have y up.
namespace engine::Screen {

int Width();
int Height();
Vec2 Size();
void SetSize(int width, int height);

}  // namespace engine::Screen
