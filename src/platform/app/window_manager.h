#pragma once

struct SDL_Window;

namespace ember {

// Whether something will make the window fill the screen when asked. On X a window manager does
// that, and with none running SDL reports the switch as done while the window keeps its size, so
// the game would draw for a screen that nobody sees. Elsewhere the system itself does it.
bool WindowCanFillScreen(SDL_Window* window);

}  // namespace ember
