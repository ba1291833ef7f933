#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/game.h"
#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "platform/storage/files.h"
#include "support/log_watch.h"
#include "support/printers.h"

namespace ember {

// The real game on a temporary data folder and the virtual clock. It begins as a new player's, with
// the saved state and the catalogue up, in an empty scene that waits for the test's own objects.
class GameTest : public testing::Test {
 protected:
  GameTest();

  // Quits, and boots again on the same folder with `settings` and `engineSettings` as they are now.
  void Restart();
  // Loads a scene and runs its first frame.
  void Enter(std::string_view scene);

  void Frames(int count = 1);
  void Wait(float seconds) { Frames(RoundToInt(seconds * static_cast<float>(fps))); }

  // Does what the first-start screens do: a name, and that mount owned and current.
  static void BecomeKnownPlayer(int mountId = 0);
  static ContentDictionary& Catalogue() { return *ContentDictionary::Instance; }

  LogWatch log;
  TemporaryFolder folder;
  GameSettings settings{.dataFolder = folder.Path()};
  EngineSettings engineSettings{.date = std::chrono::sys_days{std::chrono::year{2025} / 6 / 15}};
  std::optional<Engine> engine;
  int fps = 60;
};

}  // namespace ember
