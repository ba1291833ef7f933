#pragma once

namespace ember {

// The game's time for a window's frames. While the screen still shows an older frame, because
// the art of this one is on its way, the game waits with it: a scene begins when the player first
// sees it. A drawing that takes longer than a few seconds is not waited for.
class FrameHold {
 public:
  static constexpr double kLongest = 3;

  // For a frame that began `elapsed` seconds after the one before, which reached the screen or
  // was not drawn at all (`passed`), or was drawn but is not shown.
  double Seconds(double elapsed, bool passed) {
    _held = passed ? 0 : _held + elapsed;
    return _held > 0 && _held < kLongest ? 0 : elapsed;
  }

 private:
  double _held = 0;
};

}  // namespace ember
