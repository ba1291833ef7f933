#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/app/platform.h"
#include "platform/core/core.h"
#include "support/log_watch.h"
#include "support/printers.h"

namespace ember {

// A bare engine on the virtual clock: no game, no store, no scene.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { ProvidePlatform(engine, {1280, 720}); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / fps);
  }
  void Wait(float seconds) { Frames(RoundToInt(seconds * static_cast<float>(fps))); }

  LogWatch log;
  Engine engine;
  int fps = 60;
};

}  // namespace ember
