#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <thread>

#include "engine/base/Fault.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/scene/timing/Frame.h"
#include "engine/services/Device.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/UserFolders.h"
#include "engine/widgets/controls/TextEntry.h"
#include "engine/window/DesktopKeys.h"

namespace engine {
namespace {

constexpr glm::ivec2 kFirstSize(1280, 720);
constexpr glm::ivec2 kSmallestSize(640, 360);
constexpr int kHighestFrameRate = 60;
constexpr float kPointsPerInch = 96;
constexpr const char* kPlacementFile = "window.txt";

[[noreturn]] void FailWith(const std::string& problem) { throw Error(problem + " (" + SDL_GetError() + ")"); }

void OpenDisplay() {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Through EGL, a GL driver that does not load is an error that the game can tell, where GLX ends the process with the
  // display's own error dump.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) FailWith("no display was found");
  // Without a display the library falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
    throw Error("no display was found");
}

// A whole multiple of the canvas where the desktop has room, as on dense screens that count in pixels.
glm::ivec2 FirstSize() {
  constexpr float kShareOfDesktop = 0.8f;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFirstSize;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(kFirstSize);
  return kFirstSize * std::max(1, FloorToInt(std::min(room.x, room.y)));
}

// The keys that move the caret or delete, as in a one-line field of the desktop, where up and down go to the ends. The
// keypad's keys do so too while Num Lock is off.
std::optional<Keystroke::Kind> EditKeyOf(const SDL_Keysym& key) {
  using enum Keystroke::Kind;
  const bool isKeypadEditing = !(key.mod & KMOD_NUM);
  switch (key.sym) {
    case SDLK_DELETE: return Delete;
    case SDLK_LEFT: return Left;
    case SDLK_RIGHT: return Right;
    case SDLK_HOME:
    case SDLK_UP: return Home;
    case SDLK_END:
    case SDLK_DOWN: return End;
    case SDLK_KP_PERIOD: return isKeypadEditing ? std::optional(Delete) : std::nullopt;
    case SDLK_KP_4: return isKeypadEditing ? std::optional(Left) : std::nullopt;
    case SDLK_KP_6: return isKeypadEditing ? std::optional(Right) : std::nullopt;
    case SDLK_KP_7:
    case SDLK_KP_8: return isKeypadEditing ? std::optional(Home) : std::nullopt;
    case SDLK_KP_1:
    case SDLK_KP_2: return isKeypadEditing ? std::optional(End) : std::nullopt;
    default: return std::nullopt;
  }
}

// An input method would swallow keys if text input stayed on.
void FollowTextEntry() {
  if (TextEntry::IsOpen() == static_cast<bool>(SDL_IsTextInputActive())) return;
  TextEntry::IsOpen() ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Pasted text goes in as if typed on one line: its line ends and tabs become spaces, and a last line end is dropped.
void Paste(char* text) {
  if (!text) return;
  std::string typed = text;
  SDL_free(text);
  while (!typed.empty() && (typed.back() == '\n' || typed.back() == '\r')) typed.pop_back();
  std::string oneLine;
  for (size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') continue;
    oneLine += typed[i] == '\n' || typed[i] == '\r' || typed[i] == '\t' ? ' ' : typed[i];
  }
  if (!oneLine.empty()) Input::FeedText(oneLine);
}

bool IsPaste(const SDL_Keysym& key) {
  const bool control = key.mod & KMOD_CTRL;
  const bool shift = key.mod & KMOD_SHIFT;
  return (key.sym == SDLK_v && control && !shift && !(key.mod & KMOD_ALT)) ||
         (key.sym == SDLK_INSERT && shift && !control) || key.sym == SDLK_PASTE;
}

}  // namespace

Window::Window(const std::string& title) {
  OpenDisplay();
  Device::SetBrowser([](const std::string& url) { SDL_OpenURL(url.c_str()); });
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const glm::ivec2 size = FirstSize();
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_ || !SDL_GL_CreateContext(window_)) {
    const std::string problem = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    throw Error("OpenGL ES 3 is not available (" + problem + ")");
  }
  SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_GL_SetSwapInterval(1);
  windowedSize_ = size;
  MeasureScreen();
}

// The context stays, since textures and meshes that live for the whole run are freed after this.
Window::~Window() {
  SDL_SetWindowFullscreen(window_, 0);
  SDL_HideWindow(window_);
}

// The box does not wrap its text, so a long line is broken between words for it.
void Window::ShowError(const std::string& line) {
  constexpr size_t kWidestRow = 80;
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
  std::string text;
  size_t rowStart = 0;
  for (const std::string& word : Split(line, ' ')) {
    if (text.size() > rowStart) text += text.size() - rowStart + word.size() >= kWidestRow ? '\n' : ' ';
    if (text.ends_with('\n')) rowStart = text.size();
    text += word;
  }
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Softball", text.c_str(), nullptr);
}

void Window::SetIcon(const Bitmap& picture) {
  if (picture.pixels.empty()) return;
  std::vector<uint8_t> pixels = picture.StraightPixels();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width, picture.height, 32,
                                                            picture.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return LogWarning(std::string("the window has no icon (") + SDL_GetError() + ")");
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::Run() {
  constexpr int kMinimisedWaitMs = 100;
  Clock::time_point lastFrame = nextFrame_ = Clock::now();
  while (!Frame::IsQuitRequested()) {
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
    if (minimised_) {
      if (SDL_Event event; SDL_WaitEventTimeout(&event, kMinimisedWaitMs)) OnEvent(event);
      lastFrame = nextFrame_ = Clock::now();
      continue;
    }
    MeasureScreen();
    const Clock::time_point now = Clock::now();
    Frame::Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    Show();
    FollowTextEntry();
    FollowResolutionRequest();
    SleepUntilNextFrame();
  }
}

void Window::OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Frame::RequestQuit();
    case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
    case SDL_KEYDOWN: return OnKey(event.key);
    case SDL_TEXTINPUT: return OnText(event.text.text);
    case SDL_TEXTEDITING: isComposing_ = *event.edit.text; return Input::FeedComposition(event.edit.text);
    case SDL_SYSWMEVENT: return OnSystemEvent(*event.syswm.msg);
    case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
    case SDL_MOUSEMOTION: return Input::FeedPointerMove(ToPixels(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnButton(event.button);
  }
}

// The middle button pastes what is selected elsewhere on the desktop, as in its text fields.
void Window::OnButton(const SDL_MouseButtonEvent& button) {
  if (button.button == SDL_BUTTON_MIDDLE && button.state == SDL_PRESSED && TextEntry::IsOpen()) {
    return Paste(SDL_GetPrimarySelectionText());
  }
  if (button.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = ToPixels(button.x, button.y);
  button.state == SDL_PRESSED ? Input::FeedPointerDown(position) : Input::FeedPointerUp(position);
}

// An input method that ends a syllable at a space or Enter may give the syllable and keep the key to itself, passing
// it on in a way that the library does not follow. The key is seen here as the desktop sends it, and typed after the
// syllable unless it comes through by itself.
void Window::OnSystemEvent(const SDL_SysWMmsg& message) {
  if (!isComposing_) return;
  const int key = PressedDesktopKey(message);
  if (key == SDLK_SPACE || key == SDLK_RETURN) keptByInputMethod_ = key;
  if (key == SDLK_KP_ENTER) keptByInputMethod_ = SDLK_RETURN;
}

void Window::OnText(const char* text) {
  Input::FeedText(text);
  isComposing_ = false;
  if (keptByInputMethod_ == SDLK_SPACE) Input::FeedText(" ");
  if (keptByInputMethod_ == SDLK_RETURN) Input::FeedEnter();
  keptByInputMethod_ = 0;
}

void Window::OnKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if (code == keptByInputMethod_ || (code == SDLK_KP_ENTER && keptByInputMethod_ == SDLK_RETURN))
    keptByInputMethod_ = 0;
  if (code == SDLK_BACKSPACE) Input::FeedBackspace();
  if (const std::optional<Keystroke::Kind> edit = EditKeyOf(key.keysym)) Input::FeedEditKey(*edit);
  if (IsPaste(key.keysym)) Paste(SDL_GetClipboardText());
  if (code == SDLK_a && (key.keysym.mod & KMOD_CTRL)) Input::FeedEditKey(Keystroke::Kind::SelectAll);
  if (key.repeat) return;
  if (code == SDLK_ESCAPE) Input::FeedBack();
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) key.keysym.mod& KMOD_ALT ? ToggleFullScreen() : Input::FeedEnter();
}

void Window::OnWindowEvent(const SDL_WindowEvent& event) {
  constexpr Uint32 kNotWindowed = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (!(SDL_GetWindowFlags(window_) & kNotWindowed)) SDL_GetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST: return Input::FeedPointerCancel();
    case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
  }
}

void Window::ToggleFullScreen() {
  const bool isFull = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

namespace {

std::optional<int> ReadNumber(const KeyValues& values, const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  const std::string& text = found->second;
  int number = 0;
  const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), number);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

// A size that no longer fits the desktop, or that was written by hand, is brought within it.
void Window::RestorePlacement() {
  const KeyValues values = ReadKeyValueFile(UserFolders::ConfigFile(kPlacementFile));
  const std::optional<int> width = ReadNumber(values, "width");
  const std::optional<int> height = ReadNumber(values, "height");
  if (width && height) {
    SDL_Rect desktop{.w = INT_MAX, .h = INT_MAX};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &desktop);
    windowedSize_ = glm::clamp(glm::ivec2(*width, *height), kSmallestSize,
                               glm::max(kSmallestSize, glm::ivec2(desktop.w, desktop.h)));
    SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  if (ReadNumber(values, "maximised").value_or(0) == 1) SDL_MaximizeWindow(window_);
  if (ReadNumber(values, "fullScreen").value_or(0) == 1)
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  MeasureScreen();
}

void Window::KeepPlacement() const {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  const bool isFull = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  const KeyValues values = {{"width", std::to_string(windowedSize_.x)},
                            {"height", std::to_string(windowedSize_.y)},
                            {"maximised", (flags & SDL_WINDOW_MAXIMIZED) ? "1" : "0"},
                            {"fullScreen", isFull ? "1" : "0"}};
  if (!WriteKeyValueFile(UserFolders::ConfigFile(kPlacementFile), values)) {
    LogWarning("the window's size could not be kept in " + UserFolders::ConfigFile(kPlacementFile).string());
  }
}

void Window::SetMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) != minimised) Frame::SetApplicationPaused(minimised);
}

void Window::MeasureScreen() {
  glm::ivec2 pixels;
  glm::ivec2 points;
  SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
  SDL_GetWindowSize(window_, &points.x, &points.y);
  pixelsPerPoint_ = static_cast<float>(pixels.x) / static_cast<float>(std::max(points.x, 1));
  Screen::SetSize(pixels.x, pixels.y);
  Screen::SetDpi(kPointsPerInch * pixelsPerPoint_);
}

void Window::Show() {
  if (minimised_) return;
  Guarded("drawing", DrawFrame);
  SDL_GL_SwapWindow(window_);
}

void Window::FollowResolutionRequest() {
  const std::optional<glm::ivec2> size = Screen::TakeResolutionRequest();
  if (!size) return;
  const SDL_DisplayMode mode{.w = size->x, .h = size->y};
  SDL_SetWindowDisplayMode(window_, &mode);
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
}

// A late frame moves the schedule, so that no burst of frames follows it.
void Window::SleepUntilNextFrame() {
  const int target = Screen::TargetFrameRate();
  const int rate = target > 0 ? std::min(target, kHighestFrameRate) : kHighestFrameRate;
  nextFrame_ = std::max(nextFrame_ + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
  std::this_thread::sleep_until(nextFrame_);
}

Vec2 Window::ToPixels(int x, int y) const {
  const Vec2 fromTopLeft = Vec2(x, y) * pixelsPerPoint_;
  return {fromTopLeft.x, Screen::Size().y - fromTopLeft.y};
}

}  // namespace engine
