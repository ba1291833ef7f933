/*
 * Checks how a player's name is bounded and passed on. A name from a server profile is cut before
 * GameData or an outgoing profile shows it, an overlong one already in the save is cut at start,
 * and a newly set one reaches the games service without a frame in between.
 */
#include "game_state/saved/scrambled_prefs.h"
#include "online/matchmaking/matchmaking_client.h"
#include "platform/services/games_service.h"
#include "support/game_test.h"

namespace ember {
namespace {

std::string Repeated(std::string_view text, size_t times) {
  std::string all;
  for (size_t i = 0; i < times; ++i) all += text;
  return all;
}

class PlayerNameTest : public GameTest {
 protected:
  PlayerNameTest() { BecomeKnownPlayer(); }
};

TEST_F(PlayerNameTest, ANameFromTheServerIsCutToTheLettersThatTheNameBoxTakes) {
  const std::string wide(3'000'000, 'W');
  // The limit counts letters: the Cyrillic row has 21 letters and keeps 14, which take 28 bytes in
  // UTF-8. Each invalid byte becomes one replacement character, so what is kept can always be
  // encoded again.
  for (const auto& [name, kept] : {
           std::pair{wide, std::string(GameData::kNameLetters, 'W')},
           {"Ann", "Ann"},
           {"КонстантиновнаПетрова", "Константиновна"},  // Letters, not bytes.
           {Repeated("🔥", 20), Repeated("🔥", GameData::kNameLetters)},
           {"Ann\xff\xfe", "Ann\uFFFD\uFFFD"},
       }) {
    SaveProfile({.Guid = GameData::GUID(), .Name = name, .LastUpdateDate = "01/02/2026 03:04:05"});
    EXPECT_EQ(GameData::PlayerName(), kept);
    EXPECT_EQ(CreateProfile().Name, kept);
  }
}

TEST_F(PlayerNameTest, ALongNameInTheSaveIsCutOnceWhenTheGameStarts) {
  ScrambledPrefs::SetString("player_name", Repeated("Ж", 1'000'000));
  ScrambledPrefs::Save();
  Restart();
  // The stored text itself must be short after the restart, not just the value in memory, or the
  // next start would have to cut it again.
  EXPECT_EQ(ScrambledPrefs::GetString("player_name"), Repeated("Ж", GameData::kNameLetters));
  EXPECT_EQ(GameData::PlayerName(), Repeated("Ж", GameData::kNameLetters));
}

TEST_F(PlayerNameTest, FramesDoNotReadTheNameAgainAndANewOneReachesTheGamesServiceAtOnce) {
  Frames(2);
  GameData::SetPlayerName("Ann");
  EXPECT_EQ(Use<GamesService>().DisplayName(), "Ann");
  // Behind the game's back: only a frame that went to the store for the name would see it.
  ScrambledPrefs::SetString("player_name", "Zed");
  Frames(10);
  EXPECT_EQ(Use<GamesService>().DisplayName(), "Ann");
  GameData::SetPlayerName("Bea");
  EXPECT_EQ(Use<GamesService>().DisplayName(), "Bea");
}

}  // namespace
}  // namespace ember
