/*
 * Plays whole matches against bots in the real match scene and follows them from the countdown to
 * the result and the way out. A test starts a match, passes the countdown and then brings about an
 * ending by damage, by a death or by letting the clock run out. Most expectations are about
 * timing, so the waits are chosen to fall between two events and not on one. The match state
 * outlives a scene, so tests that play several rounds leave or reset the match between them.
 */
#include "enemies_ai/bots/bot_body.h"
#include "enemies_ai/bots/bot_control.h"
#include "game_state/catalogue/mounts.h"
#include "game_state/ext_utils.h"
#include "game_state/grid/consts.h"
#include "game_state/tags.h"
#include "level_play/bombs/bomb.h"
#include "level_play/navigation/environment.h"
#include "level_play/navigation/navigation.h"
#include "online/match/delay_before_game_start.h"
#include "online/match/opponents_strip.h"
#include "online/match/time_to_death.h"
#include "online/match_fixture.h"
#include "online/matchmaking/connection_checker.h"
#include "platform/net/reachability.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

using MatchFlow = MatchTest;

// The four corners of an open field, each spawn walled in apart from its own three cells.
const LevelTest::Rows kCorners{"#########", "#P.#.#.P#", "#.##.##.#", "#########",
                               "#.##.##.#", "#P.#.#.P#", "#########"};

// `Bots` can still hold references to bots that were destroyed; these test false and are left out
// here.
std::vector<Ref<GameObject>> LiveBots() {
  std::vector<Ref<GameObject>> live;
  std::ranges::copy_if(*MultiplayerGameController::Bots, std::back_inserter(live),
                       [](const Ref<GameObject>& bot) { return bool(bot); });
  return live;
}

TEST_F(MatchFlow, BotsTakeTheIdsThatThePlayerLeavesAndRideMountsOfItsLeague) {
  GameData::SetRating(20);
  std::set<int> localIds;
  // Enough matches for each of the four ids to fall to the player: if they are drawn evenly, the
  // chance that one is missing is about 4 in 100,000.
  for (int match = 0; match < 40; ++match) {
    Manager().StartGameWithBots();
    const auto& cards = Manager().PlInfo;
    ASSERT_EQ(cards.size(), 4);
    localIds.insert(MyClient::ID);
    EXPECT_EQ(cards.at(MyClient::ID).CurrentMountID, GameData::MountID());
    for (const auto& [id, card] : cards) {
      EXPECT_EQ(card.ID, id);
      if (id == MyClient::ID) continue;
      EXPECT_EQ(ExtUtils::GetLeague(card.CurrentMountID), ExtUtils::GetLeague(GameData::MountID()));
      // With a rating of 20 this allows -25 to 64, so a bot's rating may be negative.
      EXPECT_THAT(card.Rating, AllOf(Ge(20 - 45), Le(20 + 44)));
      EXPECT_THAT(card.Lvl, AllOf(Ge(1), Le(9)));
      EXPECT_THAT(card.CurrentCharacterID, AllOf(Ge(0), Le(7)));
    }
  }
  EXPECT_EQ(localIds, (std::set<int>{1, 2, 3, 4}));
  EXPECT_TRUE(MultiplayerGameController::GameWithBots);
}

TEST_F(MatchFlow, AMapThatIsNotHeldGivesWayToOneThatIs) {
  // Once with a named map that has no content, once with no map chosen. Both end on map "1", but
  // the style asked for is kept.
  for (const bool named : {true, false}) {
    GameData::SetCurrentMultiplayerLevel(
        named ? std::optional(MultiplayerLevelInfo{.Name = "77", .Style = "iceland", .Tier = 2})
              : std::nullopt);
    GameData::SetMultiplayer(true);
    Manager().StartGameWithBots();
    Frames(3);
    EXPECT_EQ(ActiveScene(), Scenes::MULTIPLAYER_SCENE);
    const auto& level = GameData::CurrentMultiplayerLevel();
    ASSERT_TRUE(level && level->Content);
    EXPECT_EQ(level->Name, "1");
    EXPECT_EQ(level->Style, named ? "iceland" : "default");
    // Clears the match, so the second round starts from the same state as the first.
    PrepareNetGame::LeaveMatch();
  }
}

TEST_F(MatchFlow, TheCountdownSilencesTheMusicWithoutTouchingTheSavedSwitch) {
  std::vector<bool> heard;
  GameObject& ear = CreateObject("ear");
  // Starting a match changes the scene; the listener has to survive that to hear the music go off
  // and come back.
  ear.KeepAcrossScenes();
  GameData::OnMusicEnabled.Subscribe(ear, [&](bool on) { heard.push_back(on); });
  for (const bool saved : {true, false}) {
    GameData::SetMusicEnabled(saved);
    // Drops what setting the switch itself may have announced.
    heard.clear();
    StartBotsMatch(kCorners);
    std::vector<std::string> shown;
    for (int second = 0; second < 4; ++second) {
      shown.push_back(FindOfType<DelayBeforeGameStart>()->Countdown->Value());
      // The samples fall at 0, 1, 2 and 3 seconds, and the pause ends as "0" appears.
      EXPECT_EQ(GameData::Pause(), second < 3);
      EXPECT_EQ(GameData::MusicEnabled(), saved);
      Wait(1);
    }
    EXPECT_THAT(shown, ElementsAre("3", "2", "1", "0"));
    // Off at the start and the saved value at the end: false, true for a player with music and
    // false, false for one without.
    EXPECT_THAT(heard, ElementsAre(false, saved));
    PrepareNetGame::LeaveMatch();
  }

  // Quitting in the middle of it leaves the player's switch as it was.
  GameData::SetMusicEnabled(true);
  StartBotsMatch(kCorners);
  Wait(1);
  // Starts the game anew one second into the countdown, while the music is still silenced.
  Restart();
  EXPECT_TRUE(GameData::MusicEnabled());
}

TEST_F(MatchFlow, TheBotsClockRunsOutIntoARainOfTwoToFourBombsADrop) {
  constexpr float kInterval = 6;  // Longer than a rain bomb lasts.
  StartBotsMatch(kCorners);
  FindOfType<TimeToDeath>()->SpawnInterval = kInterval;
  const Text& clock = *Match().GameTimer;
  PassCountdown();
  // Bots that blew themselves up would end the match before its clock.
  for (const Ref<GameObject>& bot : LiveBots()) bot->Get<BotControl>()->health->Immortal = true;
  EXPECT_EQ(clock.Value(), "01:30");
  const Color calm = clock.style.color;
  // The countdown left 0.7 s of the clock used up, and 79.8 s more make 80.5. Of 90 seconds 9.5
  // remain, shown rounded up as 00:10; a second later the warning colour is on.
  Wait(80 - kSpawn + 0.5f);  // Halfway through a second of the clock, which began after the count.
  EXPECT_EQ(clock.Value(), "00:10");
  EXPECT_EQ(clock.style.color, calm);
  Wait(1);
  EXPECT_EQ(clock.Value(), "00:09");
  EXPECT_NE(clock.style.color, calm);
  Wait(9);
  EXPECT_EQ(clock.Value(), "00:00");
  Player().health->CurrentHealth = 100;  // The rain would end the match.
  // The clock now stands 90.5 s in, and this leads to 95.5. The first drop is due at 96, one
  // interval after zero, so nothing may have fallen yet.
  Wait(kInterval - 1);
  EXPECT_THAT(FindAllOfType<ApocalypseBombExplosion>(), IsEmpty());

  std::vector<size_t> drops;
  for (int drop = 0; drop < 6; ++drop) {
    // The first wait ends 0.3 s after the first drop, and a whole interval keeps later samples at
    // the same distance. As a bomb is gone before the next drop, each count is of one drop alone.
    Wait(drop == 0 ? 0.8f : kInterval);
    drops.push_back(FindAllOfType<ApocalypseBombExplosion>().size());
  }
  EXPECT_THAT(drops, Each(AllOf(Ge(2u), Le(4u))));
  EXPECT_EQ(ResultShown(), "");
}

TEST_F(MatchFlow, ARainWithNowhereToFallSkipsItsDrops) {
  StartBotsMatch(kCorners);
  // Every cell closed, the riders' own too.
  Environment2D& grid = *Navigation::Instance()->SharedEnv();
  Environment2D::Layer& closed = grid.AddLayer("closed");
  for (int row = 0; row < grid.Width(); ++row) {
    for (int column = 0; column < grid.Height(); ++column) {
      closed.StaticObjects.emplace_back(
          CreateObject("stone", ExtUtils::NavigationGridToPos({row, column})));
    }
  }
  closed.Init();
  // The clock runs out 0.3 s after `PassCountdown` returns, so the wait of 3 s covers about five
  // drops of the shortened interval.
  Match().GameTime = 1;
  FindOfType<TimeToDeath>()->SpawnInterval = 0.5f;
  PassCountdown();
  Wait(3);
  EXPECT_EQ(Match().GameTimer->Value(), "00:00");
  EXPECT_THAT(FindAllOfType<ApocalypseBombExplosion>(), IsEmpty());
  EXPECT_EQ(ResultShown(), "");
}

TEST_F(MatchFlow, TheLastBotGoneIsAVictoryButNeverInTheFirstTenSeconds) {
  StartBotsMatch(kCorners);
  PassCountdown();
  ASSERT_EQ(LiveBots().size(), 3);
  const auto& strip = FindOfType<PlayersRatingUI>()->Players;
  std::vector<int> slots;
  for (const auto& slot : strip) slots.push_back(slot.ID);
  std::vector<int> botIds;
  for (const auto& [id, card] : Manager().PlInfo) {
    if (id != MyClient::ID) botIds.push_back(id);
  }
  // The strip has a slot for each opponent, in the order of the cards, and none for the player.
  EXPECT_EQ(slots, botIds);

  const int coins = GameData::Coins();
  const int experience = GameData::PlayerExp();
  const auto dead = [](const Ref<GameObject>& bot) { return bot->Get<BotControl>()->IsDead(); };
  // Eight rounds at most: with the 0.7 s after the countdown and the 0.2 s below they take 9.7 s,
  // so the last bot falls within the first ten seconds. The damage is dealt in the player's name,
  // which is what makes the three kills count.
  for (int hit = 0; hit < 8 && !std::ranges::all_of(LiveBots(), dead); ++hit) {
    for (const Ref<GameObject>& bot : LiveBots())
      bot->Get<BotControl>()->health->Damage(1, MyClient::ID);
    Wait(1.1f);
  }
  Wait(0.2f);
  for (const auto& slot : strip) EXPECT_TRUE(slot.DeadIcon->ActiveSelf()) << slot.ID;
  // The moment from which the match counts its time, fixed here because the wait below moves the
  // clock on.
  const float bornAt = Time::Now() - Match().TimeFromGameStart();
  ASSERT_TRUE(RunUntil([] { return ResultShown() == "victory"; }, 20));
  // Ten seconds without a victory, then about one more before the page shows.
  EXPECT_NEAR(Time::Now() - bornAt, 11, 0.25f);
  EXPECT_TRUE(GameData::Pause());
  EXPECT_EQ(Match().Kills, 3);
  EXPECT_EQ(GameData::Coins(), coins + Consts::Instance->WinNetworkGameCoins);
  EXPECT_EQ(GameData::PlayerExp(), experience + Consts::Instance->WinNetworkGameReward);
}

TEST_F(MatchFlow, ADeathIsADefeatAfterTheDelayAndNoVictoryFollowsIt) {
  // Short of a level by less than a defeat pays.
  int experience = 1;
  // Stops at the lowest experience from which the pay for a defeat reaches a new level. If a level
  // began at 100 and a defeat paid 10, that would be 90.
  while (ExtUtils::ExpToLevel(experience + Consts::Instance->LooseNetworkGameReward) ==
         ExtUtils::ExpToLevel(experience)) {
    ++experience;
  }
  GameData::SetPlayerExp(experience);
  // The level has to agree with the experience, so that the one step up checked below comes from
  // the defeat's pay.
  GameData::SetPlayerLevel(ExtUtils::ExpToLevel(experience));
  StartBotsMatch(kCorners);
  PassCountdown();
  Player().Kill();
  // Looks 0.1 s before the delay ends and then 0.1 s after it.
  Wait(Match().DelayBeforeDeath - 0.1f);
  EXPECT_EQ(ResultShown(), "");
  Wait(0.2f);
  EXPECT_EQ(ResultShown(), "defeat");
  EXPECT_EQ(GameData::PlayerLevel(), ExtUtils::ExpToLevel(experience) + 1);

  // Tries both ways to a victory, the direct call and a field without bots, and waits well past
  // the ten seconds that hold a victory back.
  Match().ShowWin();
  for (const Ref<GameObject>& bot : LiveBots()) Destroy(*bot);
  Wait(20);
  EXPECT_EQ(ResultShown(), "defeat");
}

TEST_F(MatchFlow, BothWaysOutDisconnectAndResetTheMatch) {
  for (const bool again : {true, false}) {
    StartBotsMatch(kCorners);
    PassCountdown();
    Player().Kill();
    // The ways out are buttons of the result page, so the defeat must show first.
    Wait(3);
    (Results().*(again ? &VictoryDeathScreenMultiplayer::OnFindGame
                       : &VictoryDeathScreenMultiplayer::OnToMenuClick))();
    Wait(1);
    EXPECT_EQ(ActiveScene(), again ? Scenes::MOUNT_SCREEN : Scenes::MENU);
    // Looking for another game keeps multiplayer on; going to the menu turns it off.
    EXPECT_EQ(GameData::Multiplayer(), again);
    EXPECT_FALSE(GameData::Pause());
    EXPECT_THAT(Manager().PlInfo, IsEmpty());
    EXPECT_THAT(*MultiplayerGameController::Bots, IsEmpty());
    EXPECT_FALSE(MultiplayerGameController::GameWithBots);
    EXPECT_EQ(Manager().NGameState, PrepareNetGame::NetGameState::WaitingPlayers);
  }
}

TEST_F(MatchFlow, FarFromAnyNetworkOnlyAnOnlineMatchIsStopped) {
  // From here on the device finds no network, even before the first match starts.
  Use<Reachability>().SetProbe([] { return false; });
  const auto stopped = [] { return ConnectionChecker::Instance->NoConnectionScreen->ActiveSelf(); };
  // A bots match runs on this device alone.
  StartBotsMatch(kCorners);
  PassCountdown();
  EXPECT_FALSE(stopped());
  // Clears the bots' match, so that the next start counts as an online one.
  PrepareNetGame::ResetMultiplayerStuff();
  StartOnlineMatch(kCorners, 1, 2);
  EXPECT_TRUE(stopped());
}

}  // namespace
}  // namespace ember
