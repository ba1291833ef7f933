#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/input.h"

namespace ember {

// What an SDL event means to the game, if anything. The sizes are the window's, in its own units
// and in pixels: they differ on a dense display.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize);

// Whether the player presses a key that switches between window and fullscreen. The game sees
// neither the press nor the release of such a key.
bool SwitchesFullscreen(const SDL_Event& event);

}  // namespace ember
