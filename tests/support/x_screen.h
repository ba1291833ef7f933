#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/math.h"

struct _XDisplay;  // Xlib's own name for a connection.

namespace ember {

// What a real X display shows: where a window lies on it, and its pixels.
class XScreen {
 public:
  struct Box {
    Vec2i corner{0};
    Vec2i size{0};

    bool Within(Vec2i screen) const {
      return corner.x >= 0 && corner.y >= 0 && corner.x + size.x <= screen.x &&
             corner.y + size.y <= screen.y;
    }
  };
  // Where a window that a window manager looks after lies, and its frame.
  struct Placement {
    Box inside;
    Box frame;
  };

  explicit XScreen(const std::string& display);

  // Nothing until the window is shown and in a frame of the window manager's.
  std::optional<Placement> Framed(unsigned long window) const;
  // The whole screen as a PNG file.
  void Save(const std::filesystem::path& file) const;

 private:
  std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> _display;
};

}  // namespace ember
