/*
 * Plays a level or match in a loop of frames. While the game runs, a pilot rides with the keys;
 * while it is paused, the keys are let go and the page in the way is tapped shut or used to
 * revive. The loop ends when the time is up, the player object is gone or a page settles the game.
 * Lost hearts enter the tally by a signal, results and revives from the pages, coins and seconds
 * at the end.
 */
#include "playtest/autoplay/autoplay.h"

#include "game_state/game_data.h"
#include "level_play/field/rewards.h"
#include "level_play/player/character_control.h"
#include "level_play/player/movement.h"
#include "level_play/player/player_health.h"
#include "online/match/victory_death_screen_multiplayer.h"
#include "playtest/autoplay/pilot.h"
#include "screens/campaign/victory_death_screen.h"
#include "screens/hud/counter_panel.h"

namespace ember {
namespace {

constexpr float kPageTime = 1;  // For a page to slide in.

autoplay::Style StyleOf(AutoplaySkill skill) {
  if (skill == AutoplaySkill::Full) return {};
  return {.lag = 0.25f, .foreseesWalks = false, .patience = 3, .hold = 0.25f, .timing = 0.1f};
}

// One sitting of the test player: it rides while the game runs, and answers the pages that stop it.
class Sitting {
 public:
  Sitting(Driver& driver, AutoplaySkill skill)
      : _driver(driver), _skill(skill), _hands(StyleOf(skill).hold) {}

  AutoplayTally Play(float seconds) {
    const double began = Time::Clock().now;
    // The limit runs on the real clock and the tally's seconds on the game's clock, so the two
    // need not agree.
    const double end = Time::Clock().realNow + seconds;
    const Ref<CharacterControl> player = LocalPlayer();
    if (!player) throw CommandFailed("there is nobody to play");
    player->health->Hurt.Subscribe(_listener, [this, player] {
      ++_tally.heartsLost;
      _tally.hurtAt.push_back(ExtUtils::PosToNavigationGrid(player->Position()));
    });

    const Ref<LevelReward> reward = GameData::Multiplayer() ? nullptr : LevelReward::Current();

    autoplay::Pilot pilot(_hands, StyleOf(_skill));
    while (player && Time::Clock().realNow < end) {
      if (GameData::Pause()) {
        _hands.LetGo();
        if (!AnswerPage()) break;
      } else if (player->IsDead() || player->CharMovement->Freeze) {
        // The pilot is not asked in these frames, so a key that it had pressed would stay down.
        _hands.LetGo();
      } else {
        pilot.Ride(*player);
      }
      _driver.Frame();
    }
    _hands.LetGo();
    _driver.Frame();
    _tally.coinsFound = reward ? reward->PickedCoins : 0;
    _tally.seconds = static_cast<float>(Time::Clock().now - began);
    return _tally;
  }

 private:
  // False if the game is over.
  bool AnswerPage() {
    _driver.Wait(kPageTime);
    // A match is over at its first page, and offers no revive.
    const Ref<VictoryDeathScreenMultiplayer> match = FindOfType<VictoryDeathScreenMultiplayer>();
    if (match && match->panel->ActiveSelf()) {
      _tally.won = match->victoryScreen->ActiveSelf();
      return false;
    }
    const Ref<VictoryDeathScreen> result = FindOfType<VictoryDeathScreen>();
    if (!result) {
      // With no result page, something else has paused the game, and the first of these that can
      // be pressed is tapped. If none can, the answer is still true and the loop tries again until
      // its time is up.
      TapFirstOf({"close_video", "close", "resume"});
      return true;
    }
    _tally.won = result->victoryScreen->ActiveSelf();
    return !_tally.won && Revive(*result);
  }

  bool Revive(const VictoryDeathScreen& page) {
    constexpr float kLongestVideo = 60;
    const auto revived = [&] { return !page.Object().ActiveSelf(); };
    const bool canPay =
        GameData::Coins() >= GameData::GetContinueCostOfLevel(GameData::CurrentLevel());
    // The video comes first, as it costs no coins. Payment is tried if the video's button is
    // missing or the page is still up after 60 s, and needs coins for the whole price.
    const bool back =
        (TapFirstOf({"watch_continue"}) && _driver.RunUntil(revived, kLongestVideo)) ||
        (canPay && TapFirstOf({"pay_continue"}) && _driver.RunUntil(revived, kPageTime));
    if (back) ++_tally.revives;
    return back;
  }

  bool TapFirstOf(std::initializer_list<std::string_view> buttons) {
    const auto found = std::ranges::find_if(
        buttons, [](std::string_view name) { return bool(Driver::FindPressable(name)); });
    if (found != buttons.end()) _driver.Tap(*found);
    return found != buttons.end();
  }

  Driver& _driver;
  AutoplaySkill _skill;
  autoplay::Hands _hands;
  AutoplayTally _tally;
  Entity _listener;
};

}  // namespace

AutoplayTally Autoplay(Driver& driver, float seconds, AutoplaySkill skill) {
  return Sitting(driver, skill).Play(seconds);
}

}  // namespace ember
