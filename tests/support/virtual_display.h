#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"
#include "support/child_process.h"

namespace ember {

// An X server of its own, of a given size, for a real window: with a window manager where the test
// wants a desktop's. It ends with this object.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(Vec2i size, bool managed = false);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Its name, for DISPLAY.
  const std::string& Name() const { return _name; }

 private:
  ChildProcess _server;
  std::string _name;
  std::optional<ChildProcess> _manager;
};

}  // namespace ember
