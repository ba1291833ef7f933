/*
 * Checks how a multiplayer match gets its map and how a player profile passes between the server's
 * form and the game's own state. HoldMaps puts arena files into the map folder, a load or a
 * restart brings them into the catalogue, and the matchmaking client then picks from what is held
 * there. The profile tests go through CreateProfile and SaveProfile, and read the outcome back
 * from GameData. What was refused or replaced is judged by the log, so the order of the Take calls
 * matters.
 */
#include "game_state/startup/scenes.h"
#include "online/maps/multiplayer_level_data_loader.h"
#include "online/matchmaking/matchmaking_client.h"
#include "platform/storage/assets.h"
#include "platform/text/date_text.h"
#include "screens/match_setup/level_skin_selection.h"
#include "support/game_test.h"

namespace ember {
namespace {

using namespace std::chrono;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Counted in the log to tell whether a bots match began. The count adds up over a test, so a 1
// that stays 1 means that no second match started.
constexpr std::string_view kBotsStart = "Запускается игра с ботами!";

// Makes the local time zone one that is not UTC for as long as it lives.
class FarFromUtc {
 public:
  // The old value is copied into a string before setenv, which may invalidate the pointer from
  // getenv. In a POSIX zone string a plus means west, so EST+5 is five hours behind UTC all year,
  // and tzset makes the C library take it up.
  FarFromUtc() {
    if (const char* zone = std::getenv("TZ")) _was = zone;
    setenv("TZ", "EST+5", 1);
    tzset();
  }
  ~FarFromUtc() {
    // A zone that was unset is unset again rather than left empty, since the two need not mean the
    // same.
    if (_was) {
      setenv("TZ", _was->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> _was;
};

class MatchmakingTest : public GameTest {
 protected:
  MatchmakingTest() { BecomeKnownPlayer(); }

  static MatchmakingClient& Client() { return *MatchmakingClient::Instance; }
  static MultiplayerLevelDataLoader& Loader() { return *MultiplayerLevelDataLoader::Instance; }
  std::filesystem::path MapsFolder() const { return folder.Path() / "MultiplayerLevels"; }
  // Reads the catalogue, not the folder, so it shows what the last load accepted.
  static std::vector<std::string> HeldMaps() {
    std::vector<std::string> names;
    for (const auto& map : Catalogue().multiplayerLevels) names.push_back(map.name);
    return names;
  }

  // Only writes files: the catalogue stays as it was until LoadUpdatedLevels or Restart. Each name
  // must be that of an arena under levels/arenas. A failed assertion here leaves this helper, not
  // the calling test.
  void HoldMaps(std::initializer_list<std::string_view> names) {
    std::filesystem::create_directories(MapsFolder());
    for (const std::string_view name : names) {
      const auto text = Assets::Read(fmt::format("levels/arenas/{}.json", name));
      ASSERT_TRUE(WriteFileAtomically(MapsFolder() / fmt::format("{}.json", name), *text));
    }
  }

  // Needs a current level to be set, since the optional is dereferenced.
  static std::string PlayedMap() { return GameData::CurrentMultiplayerLevel()->Name; }

  // Take removes the messages of a level as it returns them, so a second Take sees only what came
  // after the first. Count leaves them in place.
  LogWatch traces{Log::Level::Debug};
};

TEST_F(MatchmakingTest, WithoutAServerAQuickSearchBecomesABotsMatchAtOnceAndAFriendsOneGoesBack) {
  GameData::SetMultiplayer(true);
  GameData::SetGameType(GameTypes::Quick);
  Client().ConnectToServer();
  EXPECT_EQ(traces.Count(kBotsStart), 1);
  ASSERT_TRUE(GameData::CurrentMultiplayerLevel());
  // A fresh install holds only the built-in map.
  EXPECT_TRUE(Loader().OfflineMode);
  EXPECT_EQ(PlayedMap(), "1");
  EXPECT_TRUE(GameData::CurrentMultiplayerLevel()->Content);

  // Cleared so that the check below can tell that the friends search chose no map, rather than
  // find the one left by the quick search.
  GameData::SetCurrentMultiplayerLevel(std::nullopt);
  GameData::SetGameType(GameTypes::WithFriends);
  Client().ConnectToServer();
  Frames(3);
  EXPECT_EQ(traces.Count(kBotsStart), 1);
  EXPECT_FALSE(GameData::CurrentMultiplayerLevel());
  EXPECT_FALSE(GameData::Multiplayer());
  EXPECT_EQ(ActiveScene(), Scenes::MENU);
  // Not even the 30 seconds' timer starts a bots match after that.
  Wait(70);
  EXPECT_EQ(traces.Count(kBotsStart), 1);
}

TEST_F(MatchmakingTest, EachLeagueDrawsEveryMapOfItsRangeAndNoOther) {
  struct Case {
    int league, first, last;
  };
  for (const Case& each : {Case{1, 0, 2}, {2, 0, 5}, {3, 0, 8}, {4, 3, 8}, {5, 6, 8}}) {
    std::set<int> drawn;
    // Enough draws to make a miss negligible: with nine maps drawn evenly, a given one stays out
    // with a chance of (8/9)^400, about 3e-21.
    for (int i = 0; i < 400; ++i) drawn.insert(MatchmakingClient::ChooseGameLevel(each.league));
    EXPECT_EQ(*drawn.begin(), each.first) << each.league;
    EXPECT_EQ(*drawn.rbegin(), each.last) << each.league;
    // Together with the lowest and the highest, the size rules out gaps: league 4 spans 3 to 8,
    // which must give six different numbers.
    EXPECT_EQ(drawn.size(), size_t(each.last - each.first + 1)) << each.league;
  }
  for (const int league : {0, 6, -1}) EXPECT_EQ(MatchmakingClient::ChooseGameLevel(league), -1);
}

TEST_F(MatchmakingTest, AMapIsSetUpInTheChosenStyleAndFoundByItsName) {
  // Two maps are held, and neither sits at the position its name suggests, so a lookup by index
  // instead of by name would not pass.
  HoldMaps({"4", "9"});
  Loader().LoadUpdatedLevels();
  for (const auto& [tier, style] : {std::pair{0, "default"}, {1, "iceland"}, {2, "fireland"}}) {
    LevelSkinSelectionController::MultiplayerLevelTier = tier;
    MatchmakingClient::SetupLevel("4");
    const MultiplayerLevelInfo& level = *GameData::CurrentMultiplayerLevel();
    EXPECT_EQ(level.Style, style);
    // The selection counts tiers from 0 and the level from 1, so tier 2, fireland, becomes 3.
    EXPECT_EQ(level.Tier, tier + 1);
    ASSERT_TRUE(level.Content);
    EXPECT_EQ(level.Content->name, "4");
  }
  MatchmakingClient::SetupLevel("5");
  // A map that is not held still becomes the current level, only without content.
  EXPECT_FALSE(GameData::CurrentMultiplayerLevel()->Content);
}

TEST_F(MatchmakingTest, ABotsMatchOnAMapThatIsNotHeldPlaysOneThatIs) {
  HoldMaps({"7"});
  Restart();
  // Drops the warnings of the restart, so that the count at the end covers GameWithBots alone.
  traces.Take(Log::Level::Warning);
  ASSERT_FALSE(Loader().OfflineMode);
  // A mount of the first rarity draws maps 1 to 3, and none of them is held.
  Client().GameWithBots();
  EXPECT_EQ(PlayedMap(), "7");
  EXPECT_TRUE(GameData::CurrentMultiplayerLevel()->Content);
  EXPECT_EQ(traces.Take(Log::Level::Warning).size(), 1u);
}

TEST_F(MatchmakingTest, AStoredMapThatCannotBeReadIsSkippedWithAnError) {
  HoldMaps({"2"});
  ASSERT_TRUE(WriteFileAtomically(MapsFolder() / "broken.json", "{\"name\": \"3\", \"map\": [[[["));
  ASSERT_TRUE(WriteFileAtomically(MapsFolder() / "notes.txt", "not a map"));
  Loader().LoadUpdatedLevels();
  // Exactly one error: the text file is passed over silently, as it is not a map file by its
  // extension.
  EXPECT_THAT(traces.Take(Log::Level::Error), ElementsAre(testing::HasSubstr("broken.json")));
  const auto& maps = Catalogue().multiplayerLevels;
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0].name, "2");
}

// A square map of that side with that many start places along its top row.
LevelMap Square(int side, int places) {
  // The top row's first cells are overwritten, so places must not exceed side.
  LevelMap map(size_t(side), std::vector<CellKey>(size_t(side), "2"));
  std::fill_n(map[0].begin(), places, "P");
  return map;
}

TEST_F(MatchmakingTest, AStoredMapThatNoMatchCanBePlayedOnIsSkippedAndEachFileIsReadOnce) {
  HoldMaps({"1"});
  const auto store = [&](const std::string& name, LevelMap map) {
    const LevelContentData data{.name = name, .version = "1", .map = std::move(map)};
    ASSERT_TRUE(WriteFileAtomically(MapsFolder() / (name + ".json"), data.ToText() + "\n"));
  };
  // The largest side and the full number of players are both still accepted; each map after this
  // breaks a limit.
  store("largest", Square(kLargestMapSide, kMatchPlayers));
  store("few", Square(8, kMatchPlayers - 1));
  store("wide", Square(kLargestMapSide + 1, kMatchPlayers));
  store("huge", Square(700, kMatchPlayers));  // Refused unread.
  Loader().LoadUpdatedLevels();
  EXPECT_THAT(HeldMaps(), testing::UnorderedElementsAre("1", "largest"));
  auto errors = traces.Take(Log::Level::Error);
  // Sorted so that the check does not depend on the order in which the files were visited.
  std::ranges::sort(errors);
  EXPECT_THAT(errors,
              ElementsAre(AllOf(HasSubstr("few.json"), HasSubstr("seats 3 of the 4 players")),
                          AllOf(HasSubstr("huge.json"), HasSubstr("too large")),
                          AllOf(HasSubstr("wide.json"), HasSubstr("65 rows by up to 65 cells"))));

  // Nothing changed, nothing is read or said again; a file rewritten is read anew.
  Loader().CheckUpdates();
  // Refused files are remembered as well, or the three errors would come again here.
  EXPECT_THAT(traces.Take(Log::Level::Error), ElementsAre());
  store("few", Square(8, kMatchPlayers));
  Loader().LoadUpdatedLevels();
  EXPECT_THAT(HeldMaps(), testing::UnorderedElementsAre("1", "largest", "few"));
  EXPECT_THAT(traces.Take(Log::Level::Error), ElementsAre());
}

TEST_F(MatchmakingTest, TheProfileCarriesItsDateInUtcWhateverTheDevicesZone) {
  const FarFromUtc zone;
  GameData::SetLastDateUpdate(sys_days{year{2025} / 6 / 15} + hours{12});
  GameData::SetCoins(321);
  const MMContainer::PlayerProfile profile = CreateProfile();
  // Noon UTC is 07:00 in the zone set above, so formatting in local time would show here.
  EXPECT_EQ(std::string(profile.LastUpdateDate), "06/15/2025 12:00:00");
  EXPECT_EQ(std::string(profile.Guid), GameData::GUID());
  EXPECT_EQ(std::string(profile.Name), "Tess");
  EXPECT_EQ(profile.Coins, 321);
  EXPECT_EQ(profile.CurrentMountID, 0);

  MMContainer::PlayerProfile restored = profile;
  restored.LastUpdateDate = "01/02/2026 03:04:05";
  SaveProfile(restored);
  // The text is month first and read as UTC; taken as local time it would come out five hours
  // later, at 08:04:05.
  EXPECT_EQ(GameData::LastDateUpdate(),
            sys_days{year{2026} / 1 / 2} + hours{3} + minutes{4} + seconds{5});
}

TEST_F(MatchmakingTest, ARestoredProfileOwnsWhatItRidesAndKeepsItsBalancesWhateverItsDate) {
  const Ref<MountCardContent> mount = Catalogue().mounts.at(4);
  const Ref<CharacterCardContent> rider = Catalogue().characters.back();
  // Neither may be owned beforehand, or the checks below would not prove that restoring the
  // profile grants them.
  ASSERT_FALSE(mount->info->Settings().Bought());
  ASSERT_FALSE(rider->info->Settings().Bought());
  const Time::Date before = GameData::LastDateUpdate();

  SaveProfile({.Guid = "guid-from-afar",
               .PlayServicesID = "account",
               .Name = "Restored",
               .LastUpdateDate = "yesterday",
               .CurrentMountID = mount->info->mountId,
               .CurrentCharacterID = rider->info->characterId,
               .Coins = 1234,
               .Gems = 56});
  // An unreadable date costs only the date: it is logged, the old one stays, and the rest of the
  // profile is still taken.
  EXPECT_THAT(traces.Take(Log::Level::Error), ElementsAre("Invalid date string: yesterday"));
  EXPECT_EQ(GameData::LastDateUpdate(), before);
  EXPECT_EQ(GameData::GUID(), "guid-from-afar");
  EXPECT_EQ(GameData::PlayerName(), "Restored");
  EXPECT_EQ(GameData::GooglePlayServicesID(), "account");
  EXPECT_EQ(GameData::MountID(), mount->info->mountId);
  EXPECT_TRUE(mount->info->Settings().Bought());
  EXPECT_TRUE(mount->info->Settings().Available());
  EXPECT_EQ(GameData::CharacterID(), rider->info->characterId);
  EXPECT_TRUE(rider->info->Settings().Bought());
  EXPECT_EQ(std::pair(GameData::Coins(), GameData::Gems()), std::pair(1234, 56));

  // An id that the catalogue lacks leaves the choice as it was.
  SaveProfile({.Guid = "guid-from-afar", .CurrentMountID = 999, .CurrentCharacterID = 999});
  traces.Take(Log::Level::Error);
  EXPECT_EQ(GameData::MountID(), mount->info->mountId);
  EXPECT_EQ(GameData::CharacterID(), rider->info->characterId);
}

TEST_F(MatchmakingTest, ARestoredProfileWithABalanceBelowNothingIsRefusedWhole) {
  GameData::SetCoins(300);
  GameData::SetGems(4);
  const std::string guid = GameData::GUID();
  const int mountId = GameData::MountID();
  // The pair 5 and -7 matters most: coins stored before the gems were checked would leave 5 in
  // place of 300.
  for (const auto& [coins, gems] : {std::pair(-1000, 0), std::pair(5, -7), std::pair(-1, -1)}) {
    SaveProfile({.Guid = "guid-from-afar",
                 .Name = "Robbed",
                 .LastUpdateDate = "01/02/2026 03:04:05",
                 .CurrentMountID = Catalogue().mounts.at(4)->info->mountId,
                 .Coins = coins,
                 .Gems = gems});
    EXPECT_THAT(
        traces.Take(Log::Level::Error),
        ElementsAre(fmt::format("The server's profile has {} coins and {} gems, and is not taken",
                                coins, gems)));
    EXPECT_EQ(std::pair(GameData::Coins(), GameData::Gems()), std::pair(300, 4));
    EXPECT_EQ(std::tuple(GameData::GUID(), GameData::PlayerName(), GameData::MountID()),
              std::tuple(guid, std::string("Tess"), mountId));
  }
  // Nothing at all is a balance like any other.
  SaveProfile({.Guid = "guid-from-afar", .LastUpdateDate = "01/02/2026 03:04:05"});
  EXPECT_EQ(std::pair(GameData::Coins(), GameData::Gems()), std::pair(0, 0));
}

}  // namespace
}  // namespace ember
