#pragma once

#include <cstdint>

// The frame clock, in seconds. "Real" time is the sum of frame steps and ignores the time scale.
namespace engine::Time {

inline constexpr float kFixedStep = 0.02f;

// Inside a fixed step these two are the step and its time.
float Delta();
float Now();
float SmoothDelta();
float RealDelta();
float RealNow();
float FixedNow();
float RealFixedDelta();
float RealFixedNow();
int64_t FrameCount();

// A new scale counts from the next frame.
float Scale();
void SetScale(float scale);

// For Frame.
void Advance(float realSeconds);
bool BeginFixedStep();
void EndFixedStep();

}  // namespace engine::Time
