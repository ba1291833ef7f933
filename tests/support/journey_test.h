#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "playtest/short_cuts.h"
#include "support/log_watch.h"

namespace ember {

// The whole game on an empty data folder, played through its inputs.
class JourneyTest : public testing::Test {
 protected:
  JourneyTest() { Restart(); }

  // Quits, and starts again on the same data folder with whatever `options` now say.
  void Restart() {
    game.reset();
    game.emplace(options);
  }

  LogWatch log;
  TemporaryFolder data;
  DriverOptions options{.dataFolder = data.Path()};
  std::optional<Driver> game;
};

}  // namespace ember
