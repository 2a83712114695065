#pragma once

#include "engine/base/Event.h"

// The main loop's body. Drawing is not part of it: the window or the driver draws after Step.
namespace engine::Frame {

// Where the engine's systems run. In full, a frame is: Begin, start hooks, fixed steps (FixedUpdate, Physics,
// routines), Input, Update, delayed calls, routines, Tweens, Animation, LateUpdate, Late, end-of-frame routines,
// pending destruction, Layout.
enum class Phase { Begin, Physics, Input, Tweens, Animation, Late, Layout };

// `Frame::On(Frame::Phase::Tweens).AddListener(&AdvanceTweens)`; adding a function twice does nothing.
Event<>& On(Phase phase);

void Step(float realSeconds);

// Tells every enabled component that the window lost (true) or regained (false) the player's attention.
void SetApplicationPaused(bool paused);

// Asks whoever runs the loop to end it after this frame.
void RequestQuit();
bool IsQuitRequested();
// Runs the quit hooks, destroys every node and disables the assets.
void ShutDown();
bool IsShuttingDown();

}  // namespace engine::Frame
