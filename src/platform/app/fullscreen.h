#pragma once

#include <string_view>

namespace ember {

class Preferences;

// Whether a key switches the window to fullscreen and back: F11, or Enter with Alt held. The key
// goes by SDL's name for its place on the keyboard ("F11", "Return", "Keypad Enter").
bool IsFullscreenKey(std::string_view key, bool altHeld);

// Whether the player last left the window filling the screen, kept with this device's settings.
bool KeptFullscreen(const Preferences& preferences);
void KeepFullscreen(Preferences& preferences, bool fullscreen);

}  // namespace ember
