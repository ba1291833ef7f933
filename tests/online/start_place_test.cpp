/*
 * Starts online matches on small maps and checks where the local rider ends up. If the map has no
 * place for its id, or cannot be built, an error is logged and the game returns to the menu with
 * its multiplayer state cleared; otherwise the match goes on past the countdown.
 */
#include "online/match_fixture.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using StartPlaces = MatchTest;

// Each P is a start place, so ids 1 to 4 fit on the first map and only id 1 on the second.
const LevelTest::Rows kFour{"#######", "#P...P#", "#.#.#.#", "#P...P#", "#######"};
const LevelTest::Rows kOne{"#####", "#P..#", "#####"};

// Far larger than any map that is built, with a place for everyone.
LevelTest::Rows Huge() {
  LevelTest::Rows rows(kLargestMapSide + 1, std::string(kLargestMapSide + 1, '.'));
  rows[1].replace(1, 4, "PPPP");
  return rows;
}

TEST_F(StartPlaces, AMatchWithoutAPlaceForTheLocalRiderLeadsBackToTheMenu) {
  const struct {
    LevelTest::Rows map;
    int localId;
    std::string_view why;
  } cases[]{
      {kFour, 5, "no start place for player 5"},
      {kOne, 2, "no start place for player 2"},
      {kFour, -1, "no start place for player -1"},  // The server never said.
      {Huge(), 1, "cannot be built: it is 65 rows by up to 65 cells"},
  };
  for (const auto& [map, localId, why] : cases) {
    SCOPED_TRACE(why);
    StartOnlineMatch(map, localId, 2);
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == Scenes::MENU; }, 5));
    EXPECT_THAT(log.Take(Log::Level::Error), testing::Contains(HasSubstr(why)));
    EXPECT_FALSE(GameData::Multiplayer());
    // Players left in the list would leak into the next match.
    EXPECT_TRUE(Manager().PlInfo.empty());
  }
}

TEST_F(StartPlaces, ARiderWithAPlaceStaysInTheMatch) {
  StartOnlineMatch(kOne, 1, 2);
  PassCountdown();
  EXPECT_EQ(ActiveScene(), Scenes::MULTIPLAYER_SCENE);
  EXPECT_TRUE(LocalCharacter());
  EXPECT_THAT(log.Take(Log::Level::Error), ElementsAre());
}

}  // namespace
}  // namespace ember
