#include "platform/app/failure_box.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace ember {
namespace {

// A headless run chose these; a box would wait there for a click that never comes.
constexpr std::array kDriversWithoutAScreen{std::string_view("dummy"),
                                            std::string_view("offscreen")};

// The box grows with its longest line, and a path can be long.
constexpr size_t kLongestLine = 72;

std::string Wrapped(const std::string& text) {
  std::string wrapped;
  size_t lineStart = 0;
  size_t lastSpace = std::string::npos;
  for (const char letter : text) {
    wrapped += letter;
    if (letter == '\n') lineStart = wrapped.size();
    if (letter == ' ') lastSpace = wrapped.size() - 1;
    if (wrapped.size() - lineStart > kLongestLine && lastSpace != std::string::npos &&
        lastSpace >= lineStart) {
      wrapped[lastSpace] = '\n';
      lineStart = lastSpace + 1;
    }
  }
  return wrapped;
}

bool RunsWithoutAScreen() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver &&
         std::ranges::find(kDriversWithoutAScreen, driver) != kDriversWithoutAScreen.end();
}

}  // namespace

void ShowFailureBox(const std::string& title, const std::string& reason) {
  if (RunsWithoutAScreen()) return;
  // Fails at once where no display can be opened.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(reason).c_str(), nullptr);
}

}  // namespace ember
