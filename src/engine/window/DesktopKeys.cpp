#include "engine/window/DesktopKeys.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/keysym.h>

// Apart, since the X headers define words such as None and Bool as macros.
namespace engine {

int PressedDesktopKey(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return 0;
  XEvent event = message.msg.x11.event;
  if (event.type != KeyPress) return 0;
  switch (XLookupKeysym(&event.xkey, 0)) {
    case XK_space: return SDLK_SPACE;
    case XK_Return: return SDLK_RETURN;
    case XK_KP_Enter: return SDLK_KP_ENTER;
    default: return 0;
  }
}

}  // namespace engine
