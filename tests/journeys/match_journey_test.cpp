/*
 * Plays matches against bots through the real menus, by taps alone, and checks what each match
 * leaves behind once it is over. Much of that state is static or global and outlives the scene:
 * the bots, kills and flags of MultiplayerGameController, the player list of PrepareNetGame and
 * the flags of GameData. So one test plays two matches in a row, and the other leaves a match
 * halfway.
 */
#include "level_play/match_link.h"
#include "level_play/player/character_control.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/prepare_net_game.h"
#include "playtest/autoplay/autoplay.h"
#include "support/menu_test.h"

namespace ember {
namespace {

using testing::IsEmpty;

// Without a server a quick match is one against bots, played here to its end, twice.
using MatchJourney = MenuTest;

constexpr float kLongestMatch = 300;

TEST_F(MatchJourney, FromTheMenuToAResultThenAnotherMatchAndBackToTheMenu) {
  Tap({"multiplayer", "quick", "default", "play"});
  AwaitControl(*game, Scenes::MULTIPLAYER_SCENE);
  EXPECT_TRUE(MultiplayerGameController::GameWithBots);
  EXPECT_EQ(MultiplayerGameController::Bots->size(), 3);
  EXPECT_TRUE(CanTap("pause"));

  // Read before the match, because experience must grow whether the match is won or lost.
  const int experience = GameData::PlayerExp();
  const AutoplayTally first = Autoplay(*game, kLongestMatch);
  EXPECT_TRUE(Shows(first.won ? "Victory!" : "Knocked out!"));
  EXPECT_GT(GameData::PlayerExp(), experience);
  Tap({"again"});
  EXPECT_EQ(ActiveScene(), Scenes::MOUNT_SCREEN);
  EXPECT_THAT(PrepareNetGame::Instance->PlInfo, IsEmpty());

  Tap({"play"});
  AwaitControl(*game, Scenes::MULTIPLAYER_SCENE);
  // Three bots again, not six, and no kills: nothing of the first match may be counted in the
  // second.
  EXPECT_EQ(MultiplayerGameController::Bots->size(), 3);
  EXPECT_EQ(MultiplayerGameController::Instance->Kills, 0);
  // Killing the player's own character brings the losing result within seconds, without playing
  // the second match out.
  LocalCharacter()->Get<CharacterControl>()->Kill();
  ASSERT_TRUE(game->RunUntil([] { return Shows("Knocked out!"); }, 5));
  Tap({"menu"});
  EXPECT_EQ(ActiveScene(), Scenes::MENU);
  EXPECT_FALSE(GameData::Multiplayer());
  EXPECT_FALSE(GameData::Pause());
  EXPECT_FALSE(MultiplayerGameController::GameWithBots);
}

TEST_F(MatchJourney, LeavingThroughThePauseMenuEndsTheMatch) {
  Tap({"multiplayer", "rating", "fireland", "play"});
  AwaitControl(*game, Scenes::MULTIPLAYER_SCENE);
  EXPECT_EQ(GameData::CurrentMultiplayerLevel()->Style, "fireland");
  Tap({"pause"});
  EXPECT_FALSE(GameData::Pause());  // The match goes on behind the menu.
  Tap({"menu"});
  EXPECT_EQ(ActiveScene(), Scenes::MENU);
  EXPECT_FALSE(GameData::Multiplayer());
  EXPECT_FALSE(MultiplayerGameController::GameWithBots);
  EXPECT_THAT(*MultiplayerGameController::Bots, IsEmpty());
  EXPECT_THAT(PrepareNetGame::Instance->PlInfo, IsEmpty());
}

}  // namespace
}  // namespace ember
