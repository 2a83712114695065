#pragma once

struct SDL_SysWMmsg;

namespace engine {

// The key that the desktop's message says went down, as the library names keys; 0 for another message, or for a key
// that is none of space, Return and the keypad's Enter.
int PressedDesktopKey(const SDL_SysWMmsg& message);

}  // namespace engine
