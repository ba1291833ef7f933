/*
 * Walks the player over cells that carry hints and checks which bubble or video appears, for how
 * long, and whether it returns. A test gives its hints as text, one per line: column, row, hint
 * number, and 1 if it may repeat. What has been shown is remembered beyond the level, so a test
 * can load the level again to see what comes back.
 */
#include "game_state/grid/consts.h"
#include "platform/services/rewarded_video.h"
#include "platform/storage/localisation.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "screens/tutorials/tutorials.h"
#include "support/campaign_test.h"

namespace ember {
namespace {

class HintsTest : public CampaignTest {
 protected:
  // Enters a level with those hints, keeping the tutorials that the short cut would skip.
  BubbleContainer& PlayWith(std::string_view hints) {
    EquipPlayer(0);
    GameData::SetCurrentLevel(ContentDictionary::Instance->levels.front());
    LoadScene(Scenes::LEVEL);
    AwaitControl(*game, Scenes::LEVEL);
    BubbleContainer& container = *FindOfType<BubbleContainer>();
    // The container comes with the scene, so hints can be read into it only after the load.
    container.ReadBubbles(hints);
    game->Wait(0.1f);
    return container;
  }

  // The row is fixed at -1, so StepOn(2) reaches the hint written as "2 -1".
  void StepOn(float column) {
    Player().SetPosition({column * Consts::Step, -Consts::Step, 0});
    game->Wait(0.1f);
  }

  static bool Says(std::string_view hint) { return Shows(Localise(fmt::format("hint.{}", hint))); }
};

TEST_F(HintsTest, AFileIsReadUpToItsFirstBadLine) {
  BubbleContainer& hints = PlayWith("");
  // In turn: an empty line, a missing number, an unknown hint, a cell already taken, and a number
  // too large for an int. The good line after each must stay unread.
  for (const char* bad : {"", "5 -5 10", "5 -5 999 1", "3 -2 11 1", "5 99999999999 10 1"}) {
    // Bubbles left from the last round would make the first line itself a repeated cell.
    hints.Bubbles.clear();
    hints.ReadBubbles(fmt::format("x=3,-2,10,0 and 9\r\n{}\n7 -7 11 1", bad));
    ASSERT_EQ(hints.Bubbles.size(), 1u) << bad;
    EXPECT_EQ(hints.Bubbles.at({3, -2})->ID, 10);
  }
}

TEST_F(HintsTest, BubblesLingerGiveWayAndRepeatOnlyIfAskedTo) {
  PlayWith("2 -1 10 0\n3 -1 11 1");
  StepOn(2);
  EXPECT_TRUE(Says("walk"));
  StepOn(3);
  game->Wait(0.6f);
  EXPECT_FALSE(Says("walk"));
  StepOn(1);
  game->Wait(1);
  EXPECT_TRUE(Says("bomb"));
  game->Wait(2);
  EXPECT_FALSE(Says("bomb"));

  // On the second visit the hint marked 0 stays silent and the one marked 1 speaks again.
  PlayWith("2 -1 10 0\n3 -1 11 1");
  StepOn(2);
  EXPECT_FALSE(Says("walk"));
  StepOn(3);
  EXPECT_TRUE(Says("bomb"));
}

TEST_F(HintsTest, TheControlTutorialLeadsToTheVideoAfterHalfASecond) {
  PlayWith("1 -1 1 0");
  // This tap comes too soon and must do nothing; the same tap half a second later opens the video.
  game->Tap("how_to_play");
  EXPECT_FALSE(FindOfType<VideoBubble>());
  game->Wait(0.5f);
  game->Tap("how_to_play");
  game->Wait(0.2f);
  const Ref<VideoBubble> video = FindOfType<VideoBubble>();
  EXPECT_TRUE(video->Target->picture);
  EXPECT_NEAR(video->Get<VideoPlayer>()->Frame(), 104, 4);
  EXPECT_TRUE(GameData::Pause());
  game->Tap("close_video");
  game->Wait(0.1f);
  EXPECT_FALSE(GameData::Pause());
  EXPECT_TRUE(CanTap("bomb"));
}

TEST_F(HintsTest, AVideoShowsOnceEvenOnARepeatingCell) {
  PlayWith("2 -1 2 1");
  StepOn(2);
  EXPECT_TRUE(GameData::Pause());
  game->Press(Key::Escape);
  // Leaving the cell and coming back would trigger a repeating hint, but a video must not stop the
  // game twice.
  StepOn(1);
  StepOn(2);
  EXPECT_FALSE(GameData::Pause());
}

TEST_F(HintsTest, EveryTextOfALevelAndOfTheHintsFitsInEveryLanguage) {
  PlayWith("1 -1 1 0");
  // In play bubbles come one at a time; creating them all at once lets one pass per language
  // measure them together.
  for (const auto& hint : FindAllOfType<Bubble>()) Instantiate(hint->BubbleObj);
  Use<RewardedVideo>().Show(RewardedVideo::kPlacement, {});
  for (const Language& language : kLanguages) {
    Use<Localisation>().SetLanguage(language.code);
    for (const auto& root : Use<World>().Roots()) {
      for (const Ref<Text>& text : root->GetAllInChildren<Text>())
        EXPECT_FALSE(text->Overflows()) << text->Value();
    }
  }
  EXPECT_THAT(log.Take(Log::Level::Error), testing::IsEmpty());
}

}  // namespace

}  // namespace ember
