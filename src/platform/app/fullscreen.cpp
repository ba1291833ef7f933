/*
 * Recognises the keys that switch to fullscreen and keeps the choice in the preferences as "1" or
 * "0"; anything but "1" reads as a window.
 */
#include "platform/app/fullscreen.h"

#include "platform/storage/preferences.h"

namespace ember {
namespace {

constexpr const char* kKept = "window.fullscreen";

}  // namespace

bool IsFullscreenKey(std::string_view key, bool altHeld) {
  return key == "F11" || (altHeld && (key == "Return" || key == "Keypad Enter"));
}

bool KeptFullscreen(const Preferences& preferences) { return preferences.Get(kKept) == "1"; }

void KeepFullscreen(Preferences& preferences, bool fullscreen) {
  preferences.Set(kKept, fullscreen ? "1" : "0");
}

}  // namespace ember
