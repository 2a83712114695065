#pragma once

#include <string>

// The life of the game, the same under the window, the driver and the tests.
namespace app {

// Finds the shipped data and registers every type. Nothing is loaded yet.
void PrepareGame();

// After PrepareGame, before a window opens and before any career is read: throws, naming the file and, where it has
// one, the line, when the data folder lacks a file that the build shipped, a data file does not parse, the start scene
// is empty, or a setting or the text table breaks its rules. So a broken copy of the game refuses to start, and never
// plays on broken data or takes the player's saves for damaged.
void CheckGameData();

// Runs the load-time entry points around the first scene, which is the start scene unless another is named. The game's
// flow begins only once the start scene has loaded. Throws when the first scene does not exist.
void StartGame(const std::string& scene = "");

// Runs the quit and disable hooks and writes the preferences.
void EndGame();

// In place of StartGame when another copy of the game uses the player's folder, or the folder cannot be used, as the
// last claim of UserFolders found: a note in the player's language, the claim's `reason` where it is not another copy,
// and a way out. No career is loaded and nothing is written.
void ShowFolderInUse(const std::string& reason);
// Ends what ShowFolderInUse began, without writing the preferences.
void EndWithoutSaving();

}  // namespace app
