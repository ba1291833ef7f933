/*
 * Plays a small known clip and reads the outcome from pixels and from a log of events. The
 * fixture's player appends a word to the log as it loops, finishes or fails, so one string
 * comparison checks both the count and the order of events. Time passes only through the frames
 * and waits that a test asks for.
 */
#include "platform/storage/assets.h"
#include "platform/video/theora_clip.h"
#include "platform/video/video_player.h"
#include "support/engine_test.h"

namespace ember {
namespace {

// The test card is 20 frames of 40x24 at 10 a second, with a key frame every 8. Red is 12 times
// the frame's number; the left half is green and the top half blue.
class VideoTest : public EngineTest {
 protected:
  VideoTest() {
    player->LoopPointReached.Subscribe(*player, [this] { events += "end "; });
    player->Finished.Subscribe(*player, [this] { events += "finished "; });
    player->Failed.Subscribe(*player, [this] { events += "failed "; });
  }

  // Rounding absorbs the colour error of compression: frame 13 has red 156, and 151 to 161 still
  // give 13. A picture must be showing.
  int ShownFrame() { return RoundToInt(player->CurrentPicture()->At(8, 4).r / 12.0f); }

  Ref<VideoPlayer> player = CreateObject("screen").Add<VideoPlayer>("test_card");
  std::string events;
};

TEST_F(VideoTest, ShowsWhicheverFrameIsSought) {
  // A frame sought before the clip is prepared must be kept and shown once it is.
  player->SetFrame(13);
  EXPECT_FALSE(player->IsPrepared());
  Frames(2);
  ASSERT_TRUE(player->IsPrepared());
  EXPECT_EQ(ShownFrame(), 13);
  // Key frames are 0, 8 and 16, so this covers a step forward, jumps both ways, key frames
  // themselves, and 7, the farthest from the key frame it builds on.
  for (const int frame : {14, 19, 3, 0, 8, 7}) {
    player->SetFrame(frame);
    EXPECT_EQ(ShownFrame(), frame);
  }
  const auto picture = player->CurrentPicture();
  ASSERT_EQ(picture->size, Vec2i(40, 24));
  EXPECT_NEAR(picture->At(8, 4).g, 200, 8);
  EXPECT_NEAR(picture->At(8, 4).b, 220, 8);
  EXPECT_NEAR(picture->At(34, 20).g, 40, 8);
  EXPECT_NEAR(picture->At(34, 20).b, 20, 8);
}

TEST_F(VideoTest, LoopsAndFinishesInRealTime) {
  // With game time stopped, only real time can move the clip.
  Time::SetScale(0);
  player->loop = true;
  player->Play();
  // 25 whole frames pass in 2.55 seconds; less one round of 20, that leaves frame 5.
  Wait(2.55f);
  EXPECT_EQ(ShownFrame(), 5);
  EXPECT_EQ(events, "end ");
  player->loop = false;
  Wait(4);
  EXPECT_EQ(ShownFrame(), 19);
  EXPECT_EQ(events, "end end finished ");
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoTest, FailsOnAMissingOrBrokenClip) {
  player->clip = "no_such_clip";
  player->Play();
  Wait(1);
  EXPECT_EQ(events, "failed ");
  EXPECT_TRUE(player->HasFailed());
  EXPECT_EQ(player->CurrentPicture(), nullptr);

  const std::string whole = *Assets::Read("video/test_card.ogv");
  for (const std::string& bytes : {std::string(), whole.substr(0, 2000), whole.substr(100)}) {
    EXPECT_EQ(TheoraClip::Open(bytes), nullptr);
  }
}

}  // namespace
}  // namespace ember
