/*
 * Checks which keys switch fullscreen and that the choice outlasts the preferences object that
 * stored it. F11 works with or without Alt, either Enter key only with it, and the choice is
 * written to a file and read back through a new object, as on a next start.
 */
#include "platform/app/fullscreen.h"

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Fullscreen = EngineTest;

TEST_F(Fullscreen, F11OrEnterWithAltSwitchesItAndNoOtherKeyDoes) {
  struct Stroke {
    const char* key;
    bool alt;
    bool switches;
  };
  const Stroke strokes[] = {
      {"F11", false, true},         {"F11", true, true},      {"Return", true, true},
      {"Keypad Enter", true, true}, {"Return", false, false}, {"Keypad Enter", false, false},
      {"Escape", false, false},     {"Escape", true, false},  {"F10", false, false},
      {"Space", true, false},
  };
  for (const Stroke& stroke : strokes) {
    EXPECT_EQ(IsFullscreenKey(stroke.key, stroke.alt), stroke.switches)
        << stroke.key << (stroke.alt ? " with Alt" : "");
  }
}

TEST_F(Fullscreen, ThePlayersChoiceIsKeptForTheNextStart) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "save.db";
  EXPECT_FALSE(KeptFullscreen(Preferences(file))) << "a first start opens a window";
  // True comes first, so the false after it must overwrite a stored value and cannot pass as the
  // default.
  for (const bool fullscreen : {true, false}) {
    {
      // The inner scope closes the file before it is opened again, so the value has to come from
      // disk.
      Preferences preferences(file);
      KeepFullscreen(preferences, fullscreen);
    }
    EXPECT_EQ(KeptFullscreen(Preferences(file)), fullscreen);
  }
}

}  // namespace
}  // namespace ember
