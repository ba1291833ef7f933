#pragma once

#include <memory>

#include "platform/graphics/picture.h"
#include "platform/graphics/sprite.h"

namespace ember {

// Draws frames into memory, without a window, at the size that the display has when it is made.
class Snapshotter {
 public:
  Snapshotter();
  ~Snapshotter();

  Picture Take();
  int LastDrawCalls() const { return _drawCalls; }
  // The widths at which its frames hold that drawing rasterised.
  std::vector<int> WidthsHeld(const Sprite& sprite) const;

 private:
  struct Target;
  std::unique_ptr<Target> _target;
  int _drawCalls = 0;
};

}  // namespace ember
