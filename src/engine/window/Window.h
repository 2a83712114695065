#pragma once

#include <chrono>
#include <string>

#include "engine/base/numbers/Math.h"
#include "engine/render/gpu/Bitmap.h"

struct SDL_Window;
union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_WindowEvent;
struct SDL_SysWMmsg;

namespace engine {

// The game's window: it feeds the player's input to the engine, steps frames and shows them.
class Window {
 public:
  // Throws when there is no display or no OpenGL ES 3.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Shows one line in a plain box of the desktop until the player closes it, where there is a display to show it on;
  // for what keeps the game from its window, since a game started from the desktop's menu has no terminal.
  static void ShowError(const std::string& line);

  // The picture that the desktop shows for the window, in its list of windows and its title bar.
  void SetIcon(const Bitmap& picture);
  // Runs frames until the player closes the window or the game asks to quit. No frame runs while the window is
  // minimised, so the game stands still as on a phone that has put it in the background.
  void Run();
  // The size and the full screen that the player left the window with at the last quit, kept beside the options.
  void RestorePlacement();
  void KeepPlacement() const;

 private:
  using Clock = std::chrono::steady_clock;

  void OnEvent(const SDL_Event& event);
  void OnButton(const SDL_MouseButtonEvent& button);
  void OnKey(const SDL_KeyboardEvent& key);
  void OnText(const char* text);
  void OnSystemEvent(const SDL_SysWMmsg& message);
  void OnWindowEvent(const SDL_WindowEvent& event);
  void ToggleFullScreen();
  void SetMinimised(bool minimised);
  void MeasureScreen();
  void Show();
  void FollowResolutionRequest();
  void SleepUntilNextFrame();
  // From the desktop's points, y down, to the engine's pixels, y up.
  Vec2 ToPixels(int x, int y) const;

  SDL_Window* window_ = nullptr;
  float pixelsPerPoint_ = 1;
  bool minimised_ = false;
  bool isComposing_ = false;    // an input method shows a syllable in the making
  int keptByInputMethod_ = 0;   // the key that ended it, while the input method has not passed it on
  glm::ivec2 windowedSize_{0};  // points, as it was when it was last neither full screen nor maximised
  Clock::time_point nextFrame_;
};

}  // namespace engine
