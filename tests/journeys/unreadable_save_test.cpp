/*
 * Checks how the game meets a save that it cannot use. A file that is no database is set aside,
 * which the first test sees from within, through the game that JourneyTest holds. A save that
 * cannot be opened ends the program, so the other tests start the built program as a child process
 * and judge it by its exit code, its output and the windows on a virtual display.
 */
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "game_state/startup/scenes.h"
#include "platform/storage/files.h"
#include "support/child_process.h"
#include "support/journey_test.h"
#include "support/virtual_display.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using Errors = ChildProcess::Errors;
using testing::HasSubstr;

constexpr std::string_view kNotice =
    "Your saved game could not be read. It was kept aside, and a new game has begun.";
constexpr std::string_view kBoxTitle = "Emberhoof cannot go on";

bool Shows(std::string_view text) { return std::ranges::count(Driver::VisibleTexts(), text) > 0; }

TEST_F(JourneyTest, ADamagedSaveIsToldOfOnceOverTheFirstScreen) {
  // The running game is closed first, so that the bad file is in place before the next game opens
  // the same folder.
  game.reset();
  const fs::path save = data.Path() / "save.db";
  ASSERT_TRUE(WriteFileAtomically(save, "not a database"));
  game.emplace(options);
  game->Until(Scenes::FIRST_CHARACTER_SELECTION);
  EXPECT_TRUE(Shows(kNotice));
  EXPECT_FALSE(Driver::FindPressable("confirm")) << "the notice waits for the player";
  game->Tap("set_aside_ok");
  EXPECT_FALSE(Shows(kNotice));
  game->Tap("confirm");
  game->Until(Scenes::FIRST_MOUNT_SELECTION);

  Restart();
  EXPECT_FALSE(Shows(kNotice)) << "the new save was read";
  // The copy set aside must still hold the bad bytes after a second start, so that start may not
  // have put another file in its place.
  EXPECT_EQ(ReadFile(data.Path() / "save.db.damaged"), "not a database");
  EXPECT_EQ(log.Count("moved to"), 1);
}

// The shipped program, started on a data folder whose save it cannot open.
class UnopenableSave : public testing::Test {
 protected:
  // One way to spoil the save: `lay` puts the obstacle at the save's path, and `reason` is the
  // system's own error text, which the program must pass on.
  struct Obstacle {
    const char* name;
    std::function<void(const fs::path&)> lay;
    const char* reason;
  };

  static std::vector<Obstacle> Obstacles() {
    return {
        {"a folder", [](const fs::path& save) { fs::create_directory(save); }, "Is a directory"},
        {"a file without rights",
         [](const fs::path& save) {
           // A failed ASSERT leaves only this lambda, not the test that called it.
           ASSERT_TRUE(WriteFileAtomically(save, ""));
           fs::permissions(save, fs::perms::none);
         },
         "Permission denied"},
    };
  }

  // `environment` is in the words of env: unsettings first.
  std::vector<std::string> Command(const std::vector<std::string>& environment) const {
    // The order matters to env: first what it unsets, then NAME=value settings, then the command
    // to run. A caller's "-u" must therefore come before its settings. Without WAYLAND_DISPLAY,
    // the program cannot open its window on the desktop of whoever runs the tests.
    std::vector<std::string> command{"env", "-u", "WAYLAND_DISPLAY"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    // Root reads past a file's rights; without these powers it meets them as a player does.
    if (geteuid() == 0) {
      command.insert(command.end(), {"setpriv", "--bounding-set=-dac_override,-dac_read_search"});
    }
    command.insert(command.end(),
                   {ChildProcess::Built("emberhoof"), "--data-dir", data.Path().string()});
    return command;
  }

  TemporaryFolder data;
  // Built from `data`, so it must be declared after it.
  fs::path save = data.Path() / "save.db";
};

TEST_F(UnopenableSave, EndsTheGameWithItsReasonOnOneLineWhereThereIsNoDisplay) {
  for (const Obstacle& obstacle : Obstacles()) {
    // Clears the obstacle of the round before, be it a folder or a file. A file without rights can
    // still be removed, since that takes rights on its folder only.
    fs::remove_all(save);
    obstacle.lay(save);
    // No box is left waiting where nobody can see it: the program ends by itself.
    ChildProcess program(Command({"-u", "DISPLAY"}), Errors::MixedIn);
    std::vector<std::string> lines;
    while (auto line = program.ReadLine()) lines.push_back(*line);
    EXPECT_EQ(program.Finish(), EXIT_FAILURE) << obstacle.name;
    // Has to be an ASSERT, as lines[0] is read next.
    ASSERT_EQ(lines.size(), 1) << obstacle.name;
    EXPECT_THAT(lines[0], HasSubstr(save.string()));
    EXPECT_THAT(lines[0], HasSubstr(obstacle.reason));
    EXPECT_TRUE(fs::exists(save)) << "left as it is";
    EXPECT_FALSE(fs::exists(save.string() + ".damaged"));
  }
}

// The names of the top windows on a display.
std::vector<std::string> WindowNames(const std::string& display) {
  ChildProcess look({"env", "DISPLAY=" + display, "xwininfo", "-root", "-children"});
  std::vector<std::string> names;
  while (const auto line = look.ReadLine()) {
    const size_t open = line->find('"');
    const size_t close = line->rfind('"');
    // The name is what stands between the first and the last quote. A line without quotes gives
    // npos for both, so they are equal and the line is skipped.
    if (open != close) names.push_back(line->substr(open + 1, close - open - 1));
  }
  EXPECT_EQ(look.Finish(), 0);
  return names;
}

// Finds a window's id by its exact title: from `Window id: 0x200007 "Title"` it takes 0x200007,
// the text from the label to the next space. The first match is kept, but reading goes on to the
// end of the output. The id stays empty if no line has the label.
std::string WindowId(const std::string& display, std::string_view name) {
  ChildProcess look({"env", "DISPLAY=" + display, "xwininfo", "-name", std::string(name)});
  std::string id;
  constexpr std::string_view kLabel = "Window id: ";
  while (const auto line = look.ReadLine()) {
    const size_t at = line->find(kLabel);
    if (at != std::string::npos && id.empty()) {
      const size_t start = at + kLabel.size();
      id = line->substr(start, line->find(' ', start) - start);
    }
  }
  EXPECT_EQ(look.Finish(), 0);
  return id;
}

TEST_F(UnopenableSave, ShowsItsReasonInABoxOnADesktop) {
  const VirtualDisplay screen({1280, 720});
  const std::string& display = screen.Name();
  fs::create_directory(save);

  // A run that asked for no screen gets no box either, and ends at once.
  ChildProcess headless(Command({"DISPLAY=" + display, "SDL_VIDEODRIVER=dummy"}), Errors::MixedIn);
  EXPECT_EQ(headless.Finish(), EXIT_FAILURE);
  EXPECT_THAT(WindowNames(display), testing::IsEmpty());

  ChildProcess program(Command({"DISPLAY=" + display}));
  std::vector<std::string> windows;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The box takes a while to appear, so the display is asked every 100 ms, for at most 30 seconds.
  while (windows.empty() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    windows = WindowNames(display);
  }
  ASSERT_THAT(windows, testing::ElementsAre(std::string(kBoxTitle))) << "a box, and no game window";
  // The box's one button answers the Enter key.
  ChildProcess press({"env", "DISPLAY=" + display, "xdotool", "key", "--window",
                      WindowId(display, kBoxTitle), "Return"},
                     Errors::MixedIn);
  // The exit code of xdotool is not checked: that the key arrived is shown by the program ending.
  press.Finish();
  EXPECT_EQ(program.Finish(), EXIT_FAILURE);
}

}  // namespace
}  // namespace ember
