/*
 * Starts the built program on virtual X displays and checks its window from the outside: size,
 * place, frame, fullscreen, and the clicks and keys it takes. Log lines tell when the program has
 * reached a scene, xdotool and XScreen look at the window or act on it, and SIGTERM must end the
 * program with exit code 0. The program uses the same data folder as the fixture's `game`, and two
 * games cannot hold it at once. So a test closes `game` before it starts the program, and waits
 * for the program's end before it reads what was saved.
 */
#include <csignal>
#include <map>
#include <optional>
#include <thread>

#include "game_state/game_data.h"
#include "platform/app/fullscreen.h"
#include "platform/storage/preferences.h"
#include "support/child_process.h"
#include "support/journey_test.h"
#include "support/virtual_display.h"
#include "support/x_screen.h"

namespace ember {
namespace {

using Errors = ChildProcess::Errors;

// The shipped program, on a data folder that `game` can open afterwards.
class RealProgram : public JourneyTest {
 protected:
  // The fixed part goes in front of `options`, so that what the caller gave ends up behind the
  // program's name, as its arguments.
  std::vector<std::string> Command(const std::string& display, std::vector<std::string> options) {
    // The graphics drivers keep memory to the end, which is none of our business.
    options.insert(options.begin(), {"env", "-u", "WAYLAND_DISPLAY", "DISPLAY=" + display,
                                     "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                                     ChildProcess::Built("emberhoof"), "--data-dir", data.Path()});
    return options;
  }

  // Where the game's window lies on the display, and its size.
  static std::map<std::string, int> Geometry(const std::string& display) {
    // With --sync, xdotool waits until a window of that name exists, so callers need not wait for
    // it themselves. With --shell, it prints one NAME=number to a line, and `WIDTH=1024` becomes
    // geometry["WIDTH"] == 1024.
    ChildProcess look({"env", "DISPLAY=" + display, "xdotool", "search", "--sync", "--name",
                       "Emberhoof", "getwindowgeometry", "--shell"});
    std::map<std::string, int> geometry;
    while (const auto line = look.ReadLine()) {
      const size_t equals = line->find('=');
      if (equals != std::string::npos)
        geometry[line->substr(0, equals)] = std::stoi(line->substr(equals + 1));
    }
    EXPECT_EQ(look.Finish(), 0);
    return geometry;
  }

  // The window manager takes a moment to give the window the size that it asks for.
  static testing::AssertionResult HasSize(const std::string& display, Vec2i size) {
    constexpr auto kPatience = std::chrono::seconds(10);
    constexpr auto kPause = std::chrono::milliseconds(100);
    const auto until = std::chrono::steady_clock::now() + kPatience;
    Vec2i seen{0};
    while (std::chrono::steady_clock::now() < until) {
      auto geometry = Geometry(display);
      // A name that was not printed reads as 0 here, which just counts as a size not yet reached.
      seen = {geometry["WIDTH"], geometry["HEIGHT"]};
      if (seen == size) return testing::AssertionSuccess();
      std::this_thread::sleep_for(kPause);
    }
    return testing::AssertionFailure() << "the window is " << seen.x << "x" << seen.y;
  }

  // The game's window, once it is shown.
  static unsigned long WindowId(const std::string& display) {
    ChildProcess look(
        {"env", "DISPLAY=" + display, "xdotool", "search", "--sync", "--name", "Emberhoof"});
    // Only the first match is used. With no output, "0" keeps std::stoul from throwing, and the
    // check of the exit code reports the failure.
    const std::string id = look.ReadLine().value_or("0");
    EXPECT_EQ(look.Finish(), 0);
    return std::stoul(id);
  }

  // Where the game's window lies once the window manager has put it in a frame with a title bar
  // and, given time to move it, within `screen`; else where it lay last.
  static std::optional<XScreen::Placement> WhereItSettles(const std::string& display,
                                                          Vec2i screen) {
    constexpr auto kPatience = std::chrono::seconds(10);
    constexpr auto kPause = std::chrono::milliseconds(100);
    const XScreen look(display);
    const unsigned long window = WindowId(display);
    const auto until = std::chrono::steady_clock::now() + kPatience;
    std::optional<XScreen::Placement> seen;
    while (std::chrono::steady_clock::now() < until) {
      // Each look replaces the one before, so after the time runs out the result may be a place
      // that has not settled, or empty if the last look found no frame. The caller has to test for
      // both.
      seen = look.Framed(window);
      if (seen && Settled(*seen, screen)) break;
      std::this_thread::sleep_for(kPause);
    }
    return seen;
  }

  // A title bar makes the frame larger than the drawn area, so equal sizes mean that the window
  // has not been framed yet. Both boxes must then lie within the screen.
  static bool Settled(const XScreen::Placement& placement, Vec2i screen) {
    return placement.frame.size != placement.inside.size && placement.inside.Within(screen) &&
           placement.frame.Within(screen);
  }

  // Needs a display with a window manager, since windowactivate asks the manager to bring the
  // window forward. The keys are pressed in the order given.
  static void PressKeys(const std::string& display, const std::vector<std::string>& keys) {
    std::vector<std::string> command{
        "env",    "DISPLAY=" + display, "xdotool",        "search", "--sync",
        "--name", "Emberhoof",          "windowactivate", "--sync", "key"};
    command.insert(command.end(), keys.begin(), keys.end());
    ChildProcess hands(command);
    EXPECT_EQ(hands.Finish(), 0);
  }

  // Makes an xdotool command out of a button's place in the fixture's own game, so it must be
  // called while that game is open and shows the button. xdotool counts from the corner of the
  // display, so the click meets the button only if the real window starts there and has the same
  // layout.
  std::string ClickOn(std::string_view button) {
    game->Wait(1);
    const Vec2i middle{Driver::FindPressable(button)->Get<Rect>()->ScreenBounds().Centre()};
    return fmt::format("mousemove {} {} click 1", middle.x, middle.y);
  }
};

TEST_F(RealProgram, TakesANewPlayersClicksAndKeysInARealWindow) {
  const std::string clickName = ClickOn("name");
  const std::string clickConfirm = ClickOn("confirm");
  game.reset();
  // The fixture's game has already used this folder; without it the program starts as for a new
  // player.
  std::filesystem::remove_all(data.Path());

  const VirtualDisplay screen({1280, 720});
  const std::string& display = screen.Name();
  ChildProcess program(Command(display, {"--verbose"}), Errors::MixedIn);
  ASSERT_TRUE(program.AwaitLine("Entered scene 'preload'"));
  ASSERT_TRUE(program.AwaitLine("Entered scene 'character_selection_enter'"));

  // Given "-", xdotool reads its commands from its input, one to a line, so a single process
  // carries out the clicks and keys in order.
  ChildProcess hands({"env", "DISPLAY=" + display, "xdotool", "-"});
  for (const std::string& step : {clickName, {"key BackSpace BackSpace x y"}, clickConfirm}) {
    hands.WriteLine(step);
  }
  ASSERT_EQ(hands.Finish(), 0);
  ASSERT_TRUE(program.AwaitLine("Entered scene 'firstMountSelection'"));
  // The name must have reached the save by the time the program ends, as the restarted game reads
  // it from there.
  program.Send(SIGTERM);
  EXPECT_EQ(program.Finish(), 0);

  Restart();
  EXPECT_EQ(GameData::PlayerName(), "xy") << "the name offered goes at the first Backspace";
}

TEST_F(RealProgram, OpensWithinADisplaySmallerThanItsWindow) {
  game.reset();
  const VirtualDisplay screen({1024, 768});
  const std::string& display = screen.Name();
  ChildProcess program(Command(display, {"--verbose"}), Errors::MixedIn);
  ASSERT_TRUE(program.AwaitLine("Entered scene 'preload'"));

  std::map<std::string, int> geometry = Geometry(display);
  EXPECT_EQ(geometry["WIDTH"], 1024);
  // A window of 1280x720 is too wide for 1024, so both sides shrink by 1024 / 1280 = 0.8, and 720
  // * 0.8 = 576.
  EXPECT_EQ(geometry["HEIGHT"], 576) << "the shape of the window that was asked for";
  EXPECT_GE(geometry["X"], 0);
  EXPECT_GE(geometry["Y"], 0);
  program.Send(SIGTERM);
  EXPECT_EQ(program.Finish(), 0);
}

TEST_F(RealProgram, OpensWithItsFrameOnAScreenOfItsOwnSize) {
  game.reset();
  constexpr Vec2i kScreen{1280, 720};
  const VirtualDisplay screen(kScreen, true);
  const std::string& display = screen.Name();
  // A failed ASSERT in here leaves only the lambda, so the loop below still ends the program.
  const auto look = [&](ChildProcess& program, const std::string& when) {
    const std::optional<XScreen::Placement> seen = WhereItSettles(display, kScreen);
    ASSERT_TRUE(seen) << "the window manager never framed the window " << when;
    const XScreen::Box& inside = seen->inside;
    EXPECT_TRUE(Settled(*seen, kScreen))
        << when << ": the drawn area is " << inside.size.x << "x" << inside.size.y << " at "
        << inside.corner.x << "," << inside.corner.y << ", its frame " << seen->frame.size.x << "x"
        << seen->frame.size.y << " at " << seen->frame.corner.x << "," << seen->frame.corner.y;
    // Whole pixels cannot always keep 16:9 exactly. The margin of 16 allows one pixel too many in
    // height, or one in width, which makes a difference of 9; two in height make 32 and fail.
    EXPECT_NEAR(inside.size.x * 9, inside.size.y * 16, 16) << "the shape that was asked for";
    if (const char* folder = std::getenv("EMBERHOOF_SHOTS")) {
      // The first screen after the loading one, down to the bottom edge of the window.
      ASSERT_TRUE(program.AwaitLine("Entered scene"));
      std::this_thread::sleep_for(std::chrono::seconds(1));
      XScreen(display).Save(std::filesystem::path(folder) / fmt::format("window_{}.png", when));
    }
  };

  for (const bool fullscreen : {false, true}) {
    std::vector<std::string> options{"--verbose"};
    if (fullscreen) options.emplace_back("--fullscreen");
    ChildProcess program(Command(display, options), Errors::MixedIn);
    ASSERT_TRUE(program.AwaitLine("Entered scene 'preload'"));
    // The second round starts fullscreen and leaves it, so the window gets its frame on a
    // different path. On a screen of the window's own size, a title bar leaves no room for the
    // full 1280x720.
    if (fullscreen) PressKeys(display, {"F11"});
    look(program, fullscreen ? "after_fullscreen" : "first_start");
    program.Send(SIGTERM);
    EXPECT_EQ(program.Finish(), 0);
  }
}

TEST_F(RealProgram, SwitchesToFullscreenAndBackAndStartsAgainAsThePlayerLeftIt) {
  // A player who has played opens at the menu, where Escape asks whether to leave.
  EnterLevel(*game, "1");
  game.reset();
  constexpr Vec2i kScreen{1920, 1080};
  constexpr Vec2i kWindow{1280, 720};
  // On a desktop, the window manager is the one that lets a window fill the screen.
  const VirtualDisplay screen(kScreen, true);
  const std::string& display = screen.Name();
  // Every start uses the same data folder, so each one finds the choice that the run before it
  // saved. That is why a program must have quit before the next is started.
  const auto start = [&](std::vector<std::string> options) {
    options.emplace_back("--verbose");
    auto program = std::make_unique<ChildProcess>(Command(display, options), Errors::MixedIn);
    EXPECT_TRUE(program->AwaitLine("Entered scene 'menu'"));
    return program;
  };
  const auto quit = [](std::unique_ptr<ChildProcess> program) {
    program->Send(SIGTERM);
    EXPECT_EQ(program->Finish(), 0);
  };

  auto program = start({});
  EXPECT_TRUE(HasSize(display, kWindow));
  PressKeys(display, {"F11"});
  EXPECT_TRUE(HasSize(display, kScreen)) << "at the desktop's resolution";
  quit(std::move(program));

  program = start({});
  EXPECT_TRUE(HasSize(display, kScreen)) << "as the player left it";
  // Two keys, but just one switch expected. If Escape left fullscreen too, Alt+Enter would switch
  // back to it and the window size would never be seen.
  PressKeys(display, {"Escape", "alt+KP_Enter"});
  EXPECT_TRUE(HasSize(display, kWindow)) << "Escape is the game's alone";
  PressKeys(display, {"alt+Return"});
  EXPECT_TRUE(HasSize(display, kScreen));
  PressKeys(display, {"alt+Return"});
  EXPECT_TRUE(HasSize(display, kWindow));
  quit(std::move(program));

  // The run before ended as a window, and this one is never switched by a key. The plain start
  // after it must be a window again, so the option may not be saved.
  program = start({"--fullscreen"});
  EXPECT_TRUE(HasSize(display, kScreen));
  quit(std::move(program));
  program = start({});
  EXPECT_TRUE(HasSize(display, kWindow)) << "the option is for one start only";
  quit(std::move(program));
}

TEST_F(RealProgram, StaysAWindowWhereNoWindowManagerCanMakeItFillTheScreen) {
  EnterLevel(*game, "1");
  game.reset();
  constexpr Vec2i kWindow{1280, 720};
  const VirtualDisplay screen({1920, 1080});
  const std::string& display = screen.Name();
  // The first round presses F11 in vain; the second starts on the same folder and shows that the
  // attempt left no trace.
  for (const bool pressed : {true, false}) {
    ChildProcess program(Command(display, {"--verbose"}), Errors::MixedIn);
    ASSERT_TRUE(program.AwaitLine("Entered scene 'menu'"));
    if (pressed) {
      // With no window manager to activate the window, it is given the keyboard directly.
      ChildProcess hands({"env", "DISPLAY=" + display, "xdotool", "search", "--sync", "--name",
                          "Emberhoof", "windowfocus", "--sync", "key", "F11"});
      EXPECT_EQ(hands.Finish(), 0);
      // Awaited before the size is checked, since the window has the right size before the key is
      // dealt with, too.
      EXPECT_TRUE(program.AwaitLine("The window cannot fill the screen"));
    }
    EXPECT_TRUE(HasSize(display, kWindow)) << (pressed ? "after F11" : "at the next start");
    program.Send(SIGTERM);
    EXPECT_EQ(program.Finish(), 0);
    // Read from the save only after the program has ended.
    EXPECT_FALSE(KeptFullscreen(Preferences(data.Path() / "save.db"))) << "nothing to keep";
  }
}

TEST_F(RealProgram, RefusesToStartWithOneLineThatSaysWhy) {
  const auto refusal = [&](std::vector<std::string> options) {
    ChildProcess program(Command("", std::move(options)), Errors::MixedIn);
    std::string lastLine;
    while (const auto line = program.ReadLine()) lastLine = *line;
    EXPECT_THAT(program.Finish(), testing::AnyOf(1, 2));
    return lastLine;
  };
  using testing::HasSubstr;
  // The fixture's game still holds the data folder, so the program must refuse to share it. It is
  // closed before the other cases, which are to be refused for their own reasons.
  EXPECT_THAT(refusal({}), HasSubstr("already"));
  game.reset();
  EXPECT_THAT(refusal({"--colour"}), HasSubstr("--colour"));
  EXPECT_THAT(refusal({"--config", "nowhere.json"}), HasSubstr("nowhere.json"));
}

}  // namespace
}  // namespace ember
