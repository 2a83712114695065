#pragma once

#include <string>

#include "tests/drive/Session.h"

// Every test starts in a process of its own with all types registered, data/ and tests/data/ as its data, a fresh home
// folder, seed 1 and a stopped wall clock, but with nothing loaded. A reported fault fails it; expect one with
// engine::FaultCapture.
namespace test {

// Runs the load-time entry points (settings, texts, tables, a fresh career, sound) in the scene, and one frame. In the
// empty scene the game's flow does not start. Once the game runs, it throws for another scene and does nothing else.
void BootGame(const std::string& scene = "Empty");

// Frames of 1/60 s, with or without a booted game.
using drive::Session::RunFrames;
using drive::Session::RunSeconds;
using drive::Session::RunUntil;

// Runs driver commands, one a line, and throws at the first that fails. Boots the game when nothing has.
void Play(const std::string& script);

}  // namespace test
