#include <csignal>
#include <map>

#include "game_state/game_data.h"
#include "support/child_process.h"
#include "support/journey_test.h"

namespace ember {
namespace {

using Errors = ChildProcess::Errors;

// The shipped program, on a data folder that `game` can open afterwards.
class RealProgram : public JourneyTest {
 protected:
  std::vector<std::string> Command(const std::string& display, std::vector<std::string> options) {
    // The graphics drivers keep memory to the end, which is none of our business.
    options.insert(options.begin(), {"env", "-u", "WAYLAND_DISPLAY", "DISPLAY=" + display,
                                     "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                                     ChildProcess::Built("emberhoof"), "--data-dir", data.Path()});
    return options;
  }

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
  std::filesystem::remove_all(data.Path());

  ChildProcess server(
      {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
  const std::string display = ":" + server.ReadLine().value();
  ChildProcess program(Command(display, {"--verbose"}), Errors::MixedIn);
  ASSERT_TRUE(program.AwaitLine("Entered scene 'preload'"));
  ASSERT_TRUE(program.AwaitLine("Entered scene 'character_selection_enter'"));

  ChildProcess hands({"env", "DISPLAY=" + display, "xdotool", "-"});
  for (const std::string& step : {clickName, {"key BackSpace BackSpace x y"}, clickConfirm}) {
    hands.WriteLine(step);
  }
  ASSERT_EQ(hands.Finish(), 0);
  ASSERT_TRUE(program.AwaitLine("Entered scene 'firstMountSelection'"));
  program.Send(SIGTERM);
  EXPECT_EQ(program.Finish(), 0);
  server.Send(SIGTERM);
  server.Finish();

  Restart();
  EXPECT_EQ(GameData::PlayerName(), "xy") << "the name offered goes at the first Backspace";
}

TEST_F(RealProgram, OpensWithinADisplaySmallerThanItsWindow) {
  game.reset();
  ChildProcess server(
      {"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
  const std::string display = ":" + server.ReadLine().value();
  ChildProcess program(Command(display, {"--verbose"}), Errors::MixedIn);
  ASSERT_TRUE(program.AwaitLine("Entered scene 'preload'"));

  ChildProcess look({"env", "DISPLAY=" + display, "xdotool", "search", "--sync", "--name",
                     "Emberhoof", "getwindowgeometry", "--shell"});
  std::map<std::string, int> geometry;
  while (const auto line = look.ReadLine()) {
    const size_t equals = line->find('=');
    if (equals != std::string::npos)
      geometry[line->substr(0, equals)] = std::stoi(line->substr(equals + 1));
  }
  EXPECT_EQ(look.Finish(), 0);
  EXPECT_EQ(geometry["WIDTH"], 1024);
  EXPECT_EQ(geometry["HEIGHT"], 576) << "the shape of the window that was asked for";
  EXPECT_GE(geometry["X"], 0);
  EXPECT_GE(geometry["Y"], 0);
  program.Send(SIGTERM);
  EXPECT_EQ(program.Finish(), 0);
  server.Send(SIGTERM);
  server.Finish();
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
  EXPECT_THAT(refusal({}), HasSubstr("already"));
  game.reset();
  EXPECT_THAT(refusal({"--colour"}), HasSubstr("--colour"));
  EXPECT_THAT(refusal({"--config", "nowhere.json"}), HasSubstr("nowhere.json"));
}

}  // namespace
}  // namespace ember
