/*
 * Holds the screen's size, density, wanted frame rate and a pending resolution request as plain
 * shared values.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <utility>

namespace engine::Screen {
namespace {

glm::ivec2 pixels(1280, 720);
float pixelsPerInch = 96;
int frameRate = 0;
std::optional<glm::ivec2> requestedResolution;

}  // namespace

int Width() { return pixels.x; }

int Height() { return pixels.y; }

Vec2 Size() { return pixels; }

// At least one pixel each way, because cameras divide by the height.
void SetSize(int width, int height) { pixels = {std::max(width, 1), std::max(height, 1)}; }

float Dpi() { return pixelsPerInch; }

void SetDpi(float dpi) { pixelsPerInch = dpi; }

int TargetFrameRate() { return frameRate; }

void SetTargetFrameRate(int framesPerSecond) { frameRate = framesPerSecond; }

void RequestResolution(int width, int height) { requestedResolution = {width, height}; }

// Taking a request clears it, so it is acted on once; a newer request replaces one not yet taken.
std::optional<glm::ivec2> TakeResolutionRequest() { return std::exchange(requestedResolution, std::nullopt); }

}  // namespace engine::Screen
