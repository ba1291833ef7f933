#pragma once

#include "game_state/catalogue/content_dictionary.h"
#include "game_state/startup/scenes.h"
#include "level_play/match_link.h"
#include "support/journey_test.h"
#include "support/level_test.h"

namespace ember {

// A journey on which every level is one short corridor without hints, whatever the real ones are.
class CampaignTest : public JourneyTest {
 protected:
  CampaignTest() { ShortenLevels(); }

  // Call it again after a restart.
  static void ShortenLevels();
  void Play(std::string_view level, int mountId = 0) { EnterLevel(*game, level, mountId); }
  // Both run until the result page shows.
  void Win();
  void Lose();
  // Taps a video's button and sits through the clip.
  void Watch(std::string_view button);

  static bool CanTap(std::string_view button) { return bool(Driver::FindPressable(button)); }
  static bool Shows(const std::string& text);
  static CharacterControl& Player() { return *LocalCharacter()->Get<CharacterControl>(); }
  static int Hearts() { return Player().health->CurrentHealth; }
  // One hit, and time to recover from it.
  void Hurt();
};

}  // namespace ember
