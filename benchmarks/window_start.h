#pragma once

#include <string_view>

namespace ember {

// The word that makes the program a child that plays in a real window.
inline constexpr std::string_view kWindowChild = "--window-child";

// Boots the game from `dataFolder` in a 1280x720 window and writes what it measures to standard
// output: "drawn PEAK_KIB" at the first drawn frame of the menu; with `mode` "pacing" then a
// line "visible FPS CPU" and, with the window hidden, "hidden FPS CPU".
int RunWindowChild(std::string_view mode, const char* dataFolder);

}  // namespace ember
