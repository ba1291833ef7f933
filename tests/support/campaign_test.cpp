/*
 * Plays whole levels for the campaign tests through the driver's inputs. `ShortenLevels` swaps the
 * maps in the loaded catalogue for a corridor, which is what lets `Win` succeed by holding one
 * key.
 */
#include "support/campaign_test.h"

#include "platform/services/rewarded_video.h"
#include "platform/video/video_player.h"

namespace ember {

void CampaignTest::ShortenLevels() {
  const LevelContentData corridor{.map = LevelTest::MapOf({"######", "#P..X#", "######"})};
  for (const Ref<LevelInfo>& level : ContentDictionary::Instance->levels) {
    level->contentSource->text = corridor.ToText();
    level->BubblesResource.clear();
  }
}

void CampaignTest::Win() {
  game->Press(Key::Right, 1.5f);
  ASSERT_TRUE(game->RunUntil(GameData::Pause, 3));
  game->Frame();
}

void CampaignTest::Hurt() {
  Player().health->Damage(1, -1);
  // Without the pause the next hit could fall into the recovery from this one.
  game->Wait(1.2f);
}

void CampaignTest::Lose() {
  // The limit of 20 ends the loop even if hits stop counting; the wait below then fails the test.
  for (int hits = 0; hits < 20 && !Player().IsDead(); ++hits) Hurt();
  ASSERT_TRUE(game->RunUntil(GameData::Pause, 3));
  game->Frame();
}

void CampaignTest::Watch(std::string_view button) {
  game->Tap(button);
  const Ref<RewardClip> clip = FindOfType<RewardClip>();
  ASSERT_TRUE(clip);
  game->Frame();
  // Only its end: decoding all of it would make the tests slow.
  clip->player->SetFrame(clip->player->FrameCount() - 2);
  // The reference turns false once the clip's object is destroyed, which marks the end of the
  // video.
  ASSERT_TRUE(game->RunUntil([&] { return !clip; }, 1));
  game->Frame();
}

bool CampaignTest::Shows(const std::string& text) {
  return std::ranges::count(Driver::VisibleTexts(), text) > 0;
}

}  // namespace ember
