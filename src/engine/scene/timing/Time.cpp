#include "engine/scene/timing/Time.h"

#include <algorithm>

namespace engine::Time {
namespace {

// A longer frame slows the game down, so that a stall does not throw everything across the scene.
constexpr float kLongestFrame = 1 / 3.f;
constexpr float kSmoothing = 0.2f;

// The sums are doubles, so that they do not drift over a long sitting.
double now = 0, realNow = 0, fixedNow = 0;
float delta = 0, smoothDelta = 0, realDelta = 0;
float scale = 1;
int64_t frameCount = 0;
bool inFixedStep = false;

}  // namespace

float Delta() { return inFixedStep ? kFixedStep : delta; }
float Now() { return static_cast<float>(inFixedStep ? fixedNow : now); }
float SmoothDelta() { return smoothDelta; }
float RealDelta() { return realDelta; }
float RealNow() { return static_cast<float>(realNow); }
float FixedNow() { return static_cast<float>(fixedNow); }
float RealFixedDelta() { return scale > 0 ? kFixedStep / scale : kFixedStep; }
float RealFixedNow() { return static_cast<float>(realNow - (scale > 0 ? (now - fixedNow) / scale : 0)); }
int64_t FrameCount() { return frameCount; }
float Scale() { return scale; }
void SetScale(float newScale) { scale = std::max(newScale, 0.f); }

void Advance(float realSeconds) {
  ++frameCount;
  realDelta = realSeconds;
  realNow += realSeconds;
  delta = std::min(realSeconds, kLongestFrame) * scale;
  now += delta;
  smoothDelta = smoothDelta == 0 || delta == 0 ? delta : smoothDelta + (delta - smoothDelta) * kSmoothing;
}

bool BeginFixedStep() {
  inFixedStep = fixedNow + kFixedStep <= now;
  if (inFixedStep) fixedNow += kFixedStep;
  return inFixedStep;
}

void EndFixedStep() { inFixedStep = false; }

}  // namespace engine::Time
