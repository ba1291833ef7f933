/*
 * Pushes raw key events and checks what game code then reads: taps counted per frame and per fixed
 * step, and axes that follow the latest held direction.
 */
#include "platform/input/input.h"

#include "support/engine_test.h"
#include "support/probe.h"

namespace ember {
namespace {

using Keys = EngineTest;

TEST_F(Keys, ATapIsSeenOnceByAFrameAndOnceByAStepAtAnyFrameRate) {
  const auto seen = std::make_shared<std::map<std::string, int>>();
  CreateObject("listener").Add<Probe>([seen](const std::string& call) {
    // The key goes down and up before any frame runs, yet one update and one step must each see
    // all three answers true, 1 + 1 + 1 = 3. A second sighting would raise the sum.
    const Input& input = Use<Input>();
    (*seen)[call] +=
        input.Pressed(Controls::kUp) + input.Released(Controls::kUp) + input.Held(Controls::kUp);
  });
  for (const int rate : {30, 60, 144}) {
    fps = rate;
    seen->clear();
    Use<Input>().Push(KeyEvent{Key::Up, true});
    Use<Input>().Push(KeyEvent{Key::Up, false});
    Wait(0.2f);
    EXPECT_EQ((*seen)["update"], 3) << rate;
    EXPECT_EQ((*seen)["step"], 3) << rate;
  }
}

TEST_F(Keys, TheLatestDirectionWinsAndTheEarlierOneReturns) {
  Input& input = Use<Input>();
  const auto axesAfter = [&](Key key, bool down) {
    input.Push(KeyEvent{key, down});
    Frames();
    return Vec2{input.Axis(Controls::kHorizontal), input.Axis(Controls::kVertical)};
  };
  EXPECT_EQ(axesAfter(Key::Right, true), Vec2(1, 0));
  // Right is still held here, but the newer direction silences the other axis too.
  EXPECT_EQ(axesAfter(Key::Down, true), Vec2(0, -1));
  EXPECT_EQ(axesAfter(Key::Down, false), Vec2(1, 0));
  EXPECT_EQ(axesAfter(Key::Right, false), Vec2(0, 0));
}

}  // namespace
}  // namespace ember
