/*
 * Checks the game's content through Catalogue(): mounts and their upgrades, level order and
 * riders. The CatalogueTest cases run in a GameTest game, where some change money, progress or the
 * dictionary itself and then ask again. The map file test needs no game and only parses and writes
 * text.
 */
#include "support/game_test.h"

namespace ember {
namespace {

using CatalogueTest = GameTest;

TEST_F(CatalogueTest, EveryLineSellsItsFirstLevelAndNoUpgradeLosesAStat) {
  ASSERT_EQ(Catalogue().mounts.size(), 24);
  for (const Ref<MountCardContent>& mount : Catalogue().mounts) {
    const MountInfo& info = *mount->info;
    SCOPED_TRACE(info.mountId);
    EXPECT_GT(mount->buyCost, 0);
    const int level = ExtUtils::GetMountLevel(info.mountId);
    EXPECT_EQ(mount->canBeBought, level == 1);
    ASSERT_EQ(mount->upgrade, level < 3 ? Catalogue().FindMount(info.mountId + 1) : nullptr);
    if (!mount->upgrade) continue;
    const MountInfo& next = *mount->upgrade->info;
    EXPECT_GT(mount->upgradeCost, 0);
    EXPECT_TRUE(next.mountHealth >= info.mountHealth && next.bombs >= info.bombs &&
                next.bombPower >= info.bombPower && next.speed >= info.speed);
  }
}

TEST_F(CatalogueTest, AnUpgradeTakesItsPriceAndReplacesTheLevelBelow) {
  BecomeKnownPlayer(1);
  MountCardContent& mount = *GameData::Mount();
  // One coin short is refused; the coin added next makes the exact price, which leaves 0.
  GameData::SetCoins(mount.upgradeCost - 1);
  EXPECT_FALSE(mount.Upgrade());
  GameData::AddCoins(1);
  EXPECT_TRUE(mount.Upgrade());
  EXPECT_EQ(GameData::Coins(), 0);
  EXPECT_FALSE(MountSettings(1).Available());
  EXPECT_TRUE(MountSettings(2).Available());
  EXPECT_EQ(GameData::MountID(), 1);
  EXPECT_FALSE(mount.upgrade->Upgrade());
}

TEST_F(CatalogueTest, LevelsFollowOneAnotherAndSkipMatchEntries) {
  EXPECT_EQ(Catalogue().FindNextLevel("")->order, 0);
  EXPECT_EQ(Catalogue().FindNextLevel("10")->content->skinName, "iceland");
  EXPECT_FALSE(Catalogue().FindNextLevel("30"));
  // Level 3 stays unfinished, so the search stops at 2 and does not take 4.
  for (const char* name : {"1", "2", "4"}) LevelSettings(name).SetCompleted(true);
  EXPECT_EQ(Catalogue().FindLastFinishedLevelID(), 2);

  // The vector is a copy, but its Refs point at the same levels, so the new numbering shows here
  // too.
  const auto levels = Catalogue().levels;
  levels[2]->Multiplayer = true;
  Instantiate(
      {"second", [&](GameObject& object) { object.Add<ContentDictionary>().levels = levels; }});
  EXPECT_EQ(Catalogue().Object().Name(), "second");
  EXPECT_FALSE(Catalogue().FindNextLevel("2"));
  EXPECT_EQ(levels[3]->order, 2);
}

TEST_F(CatalogueTest, ARiderChosenFromACopyOutlivesItsScene) {
  const GameObject& copy = Instantiate({"rider", [](GameObject& object) {
                                          object.Add<CharacterInfo>();
                                          object.Add<CharacterCardContent>();
                                          object.Add<CharacterLoader>().CharacterID = 5;
                                        }});
  // The copy goes with its scene, so the choice must resolve to the catalogue's own entry for id
  // 5.
  GameData::SetCharacter(copy.Get<CharacterCardContent>());
  Enter("Empty");
  EXPECT_EQ(GameData::Character(), Catalogue().FindCharacter(5));
}

TEST(MapFile, IsReadLooselyAndWrittenInOneForm) {
  const auto data = LevelContentData::Parse(
      R"({"other": {"z": 1, "a": [true]}, "MAP": [["0", 2], []], "Name": "arena", "x": 0, "version": "3"})");
  // Name and MAP match despite their case, the number 2 becomes text and the zero x is left out.
  EXPECT_EQ(data.ToText(),
            R"({"name":"arena","version":"3","map":[["0","2"],[]],"other":{"z":1,"a":[true]}})");
  // No text, a list at the top, a row that is no list, a cell that is a list, a name that is an
  // object.
  for (const char* text :
       {"", "[]", R"({"map": ["0"]})", R"({"map": [[["0"]]]})", R"({"name": {}})"}) {
    EXPECT_THROW(LevelContentData::Parse(text), std::exception) << text;
  }
}

}  // namespace
}  // namespace ember
