// The step from the mount screen into a level: the level's backdrop is ready before Play and
// let go if the player turns back, and the level's first frame shows the whole HUD.
#include "game_state/catalogue/mounts.h"
#include "game_state/game_data.h"
#include "game_state/startup/scenes.h"
#include "screens/hud/health_bar.h"
#include "support/journey_test.h"

namespace ember {
namespace {

const Sprite kBackdrop{"backdrops/default"};
constexpr auto kLongEnough = std::chrono::seconds(30);
constexpr int kBoughtHearts = 2;

// A player past the first start, on the mount screen before level 1.
class LevelEntry : public JourneyTest {
 protected:
  LevelEntry() {
    for (const char* button : {"rider_1", "confirm", "confirm", "play"}) game->Tap(button);
    ToMountScreen();
  }

  void ToMountScreen() {
    game->Tap("level_1");
    game->Until(Scenes::MOUNT_SCREEN);
  }

  std::vector<int> BackdropsHeld() const { return game->WidthsHeld(kBackdrop); }

  // Frames drawn as a window would, until the backdrop is at hand; its widths then.
  std::vector<int> AwaitBackdrop() {
    for (const auto giveUp = std::chrono::steady_clock::now() + kLongEnough;
         BackdropsHeld().empty() && std::chrono::steady_clock::now() < giveUp;) {
      game->Frame();
      (void)game->Snapshot();
    }
    return BackdropsHeld();
  }

  // Up to the level's first frame, drawn.
  void PressPlay() {
    game->Tap("play");
    ASSERT_EQ(ActiveScene(), Scenes::LEVEL);
    (void)game->Snapshot();
  }
};

TEST_F(LevelEntry, TheBackdropIsReadyBeforePlayAndGoesIfThePlayerTurnsBack) {
  const std::vector<int> ready = AwaitBackdrop();
  ASSERT_EQ(ready.size(), 1u) << "made ready at one size, while the mount screen is shown";

  game->Tap("back");
  game->Until(Scenes::LEVEL_SELECTION);
  (void)game->Snapshot();
  game->Frame();
  (void)game->Snapshot();
  EXPECT_THAT(BackdropsHeld(), testing::IsEmpty()) << "let go on the level map";

  ToMountScreen();
  ASSERT_EQ(AwaitBackdrop(), ready);
  PressPlay();
  EXPECT_EQ(BackdropsHeld(), ready) << "the level draws the one made ready, and no other";
}

TEST_F(LevelEntry, TheFirstFrameShowsTheHeartsThatTheRiderComesWith) {
  GameData::SetHeartsBought(kBoughtHearts);
  PressPlay();
  const int own = GameData::Mount()->info->mountHealth;
  const HealthBarController& bar = *HealthBarController::Instance;
  ASSERT_EQ(std::ssize(bar.HealthGos), own + kBoughtHearts);
  for (int i = 0; i < std::ssize(bar.HealthGos); ++i) {
    const HeartIconController& heart = *bar.HealthGos[static_cast<size_t>(i)];
    EXPECT_TRUE(heart.Object().ActiveInHierarchy()) << i;
    EXPECT_EQ(heart.Object().pose.tint.a, 1) << i << ": as still as the rest, not popping in";
    EXPECT_EQ(heart.Get<Image>()->sprite, i < own ? heart.Healthy : heart.Bonus) << i;
  }
  EXPECT_EQ(bar.BuyHeartObj->position, bar.GetRelativeHeartPosition(own + kBoughtHearts))
      << "the button that buys more, beside the last";
}

}  // namespace
}  // namespace ember
