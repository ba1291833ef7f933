#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace ember {

// Packs rectangles onto a strip of fixed width, each as high up as it goes. What has been placed
// is remembered only as its lower outline, a row of level runs.
class Skyline {
 public:
  explicit Skyline(int width) : _runs{{0, 0, width}} {}

  // The top left corner for a rectangle of that size: highest up, then leftmost. None if it is
  // wider than the strip or would reach below `depth`.
  std::optional<Vec2i> Place(Vec2i size, int depth);
  // How far down anything reaches.
  int Depth() const { return _depth; }

 private:
  struct Run {
    int x;
    int y;
    int width;
  };

  std::vector<Run> _runs;
  int _depth = 0;
};

}  // namespace ember
