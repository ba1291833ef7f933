#pragma once

#include <string>

namespace ember {

// Tells a player who started the game from the desktop, where nobody reads its standard error,
// why it ended. Waits until the box is closed. Where there is no display, or the run asked for a
// video driver that shows nothing, it returns at once and shows nothing.
void ShowFailureBox(const std::string& title, const std::string& reason);

}  // namespace ember
