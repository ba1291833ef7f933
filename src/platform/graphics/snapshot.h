#pragma once

#include <memory>

#include "platform/graphics/picture.h"

namespace ember {

// Draws frames into memory, without a window, at the size that the display has when it is made.
class Snapshotter {
 public:
  Snapshotter();
  ~Snapshotter();

  Picture Take();
  int LastDrawCalls() const { return _drawCalls; }

 private:
  struct Target;
  std::unique_ptr<Target> _target;
  int _drawCalls = 0;
};

}  // namespace ember
