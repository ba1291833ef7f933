#include "support/virtual_display.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>

namespace ember {

VirtualDisplay::VirtualDisplay(Vec2i size, bool managed)
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y),
               "-nolisten", "tcp"}),
      _name(":" + _server.ReadLine().value()) {
  if (!managed) return;
  _manager.emplace(
      std::vector<std::string>{"env", "DISPLAY=" + _name, "openbox", "--startup", "echo managing"});
  EXPECT_TRUE(_manager->AwaitLine("managing")) << "the window manager did not start";
}

VirtualDisplay::~VirtualDisplay() {
  _manager.reset();
  _server.Send(SIGTERM);
  _server.Finish();
}

}  // namespace ember
