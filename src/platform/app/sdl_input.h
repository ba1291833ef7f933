#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/input.h"

namespace ember {

// What an SDL event means to the game, if anything. The sizes are the window's, in its own units
// and in pixels: they differ on a dense display.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize);

}  // namespace ember
