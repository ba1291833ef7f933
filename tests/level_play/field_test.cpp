/*
 * Runs the game's field scene on maps given as rows of text and checks what was built and what it
 * does to the player. Play builds a level from the rows; Hold, Wait and Frames then let simulated
 * time pass while the objects act on one another, and results are read from GameData, LevelReward,
 * the log or the scene. Cells are written row first, so (1, 3) is the fourth column of the second
 * row. GameData and LevelReward carry on from one Play to the next inside a test, so the order of
 * calls decides what a later check sees.
 */
#include "game_state/game_data.h"
#include "game_state/startup/scenes.h"
#include "game_state/tags.h"
#include "level_play/field/chest.h"
#include "level_play/field/level_controller.h"
#include "level_play/field/level_skins.h"
#include "level_play/field/rewards.h"
#include "level_play/navigation/navigation.h"
#include "level_play/player/player_spawn.h"
#include "platform/graphics/camera.h"
#include "support/level_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Field = LevelTest;

// Stands in for the victory page and counts the calls it receives.
struct VictoryCounter final : Component, IVictoryPage {
  void ShowVictory() override { ++shown; }
  int shown = 0;
};

// Reports a wide enemy, which is what shifts the spawn point by half a cell in the first test.
struct WideSpawnPoint final : Component, IEnemySpawnPoint {
  bool SpawnsWideEnemy() const override { return true; }
};

struct Lamb final : Component, IRescuable {};

// A captive's reward zone whose farewell shows nothing.
void AddRewardZone(Vec3 at) {
  GameObject& zone = CreateObject("zone", at);
  zone.Add<BoxCollider>(Vec2{1});
  // The effect's builder leaves its object empty, so the zone can play its farewell without any
  // art.
  zone.Add<CaptiveReward>().TeleportEff = {"flash", [](GameObject&) {}};
}

GameObject& AddCaptive(Vec3 at) {
  GameObject& captive = CreateObject("captive", at);
  captive.Add<BoxCollider>(Vec2{1});
  captive.Add<Lamb>();
  return captive;
}

// The rows hold 5, 7 and 3 keys. Width counts the rows, 3, and Height follows the first row, 5, so
// the two names are crossed compared with the text as it is written.
TEST_F(Field, RaggedRowsAndUnknownKeysBuildAsWritten) {
  Catalogue()
      .FindStyleByName("fireland")
      ->items.push_back(
          {"", "1", {"wide", [](GameObject& object) { object.Add<WideSpawnPoint>(); }}});
  Play({"#####", "?.P#?..", "#1D"}, 0, "fireland");
  EXPECT_TRUE(levelController::IsMapReady());
  EXPECT_EQ(levelController::Width(), 3);
  EXPECT_EQ(levelController::Height(), 5);
  EXPECT_EQ(
      std::ranges::count_if(Use<World>().Roots(),
                            [](const auto& root) { return root->Name().starts_with("floor"); }),
      6);
  // Key 1 stands in column 1, yet x is 1.5 steps: a spawn point for a wide enemy sits half a cell
  // further right, between the two columns it fills.
  EXPECT_FLOAT_EQ(FindOfType<WideSpawnPoint>()->Position().x, 1.5f * Consts::Step);
  EXPECT_EQ(FindOfType<DangerBlockSkin>()->ActiveSR->sprite.Name(), "tiles/fireland#thorns");
  EXPECT_EQ(FindOfType<BackgroundSwitcher>()->BackgroundRenderer->sprite.Name(),
            "backdrops/fireland");

  // Off the edge of the map nothing stops the player, and nothing breaks.
  Hold(Key::Left, 2);
  // The bomb is set outside the map as well, so its fire has to cope with cells that do not exist.
  Hold(Key::Space);
  Wait(3.5f);
  EXPECT_LT(PlayerCell().y, 0);
  Enter(Scenes::EMPTY);
  EXPECT_FALSE(levelController::IsMapReady());
}

TEST_F(Field, ABadMapLogsOneErrorThatNamesIt) {
  Play({"P"});
  // Builds a map of walls or blocks with the given sides; the calls below exceed the limit by one,
  // first in rows and then in columns.
  const auto tooLarge = [](size_t rows, size_t columns) {
    return LevelContentData{.map = LevelMap(rows, std::vector<CellKey>(columns, "2"))}.ToText();
  };
  for (const std::string& text :
       {std::string(), std::string("{"), std::string("[]"), std::string("{}"),
        std::string(R"({"map": []})"), std::string(R"({"map": [[]]})"),
        std::string(R"({"map": 7})"), tooLarge(kLargestMapSide + 1, 1),
        tooLarge(1, kLargestMapSide + 1)}) {
    // Drops the errors logged so far, so that the check below counts those of this text alone.
    log.Take(Log::Level::Error);
    // The level made by Play stays current, and its content is swapped for the bad text before the
    // field is entered again.
    auto& source = GameData::CurrentLevel()->Object().Add<LevelContent>();
    source.resourceName = "broken";
    source.text = text;
    GameData::CurrentLevel()->contentSource = source;
    EnterField();
    EXPECT_THAT(log.Take(Log::Level::Error), ElementsAre(HasSubstr("broken"))) << text;
    EXPECT_FALSE(levelController::IsMapReady());
  }
}

TEST_F(Field, AMapOfTheLargestSizeIsBuiltAndOneWithoutAStartPlaceSaysSo) {
  Rows largest(kLargestMapSide, std::string(kLargestMapSide, '#'));
  largest[1][1] = 'P';
  Play(largest);
  EXPECT_TRUE(levelController::IsMapReady());
  EXPECT_EQ(std::pair(levelController::Width(), levelController::Height()),
            std::pair(kLargestMapSide, kLargestMapSide));
  // Taking the errors here also empties the log for the second map, whose single error is then the
  // missing start place. That map still counts as ready.
  EXPECT_THAT(log.Take(Log::Level::Error), ElementsAre());

  Play({"#.#", "..."});
  EXPECT_TRUE(levelController::IsMapReady());
  EXPECT_THAT(log.Take(Log::Level::Error), ElementsAre(HasSubstr("has no start place")));
}

TEST_F(Field, EveryKeyOfEveryStyleBuildsFromArtAndSoundsThatExist) {
  for (const std::string_view style : kStyleNames) {
    for (const LevelDictionaryItem& item : Catalogue().FindStyleByName(style)->items) {
      // Keys that place nothing have no object to build.
      if (!item.object) continue;
      const auto object = item.object.Build();
      for (const auto& renderer : object->GetAllInChildren<SpriteRenderer>()) {
        // A renderer may go without a sprite, but one that names a sprite must name an existing
        // one.
        EXPECT_TRUE(!renderer->sprite || renderer->sprite.Exists()) << renderer->sprite.Name();
      }
    }
  }
  for (const Sound& sound : Sound::AllNamed()) {
    // Sounds whose names lie outside effects/ may be missing without failing the test.
    EXPECT_TRUE(sound.Exists() || !sound.Name().starts_with("effects/")) << sound.Name();
  }
}

TEST_F(Field, TheExitTakesThePlayerAwayAndThenShowsTheVictory) {
  Play({"######", "#P.X.#", "######"});
  GameObject& panels = CreateObject("panels");
  panels.SetTag(Tags::PANELS);
  // A reference, so the checks below read the live count and not a copy taken now.
  const int& shown = panels.Add<VictoryCounter>().shown;
  GameData::SetTrialCount(2);
  // The exit is in column 3. At 2.7 the player is 0.3 of a cell short of it, and the exit must not
  // take hold yet.
  PutPlayer(1, 2.7f);
  Wait(0.2f);
  EXPECT_FALSE(Player().CharMovement->Freeze);

  // The key is held far longer than the last 0.3 of a cell needs, yet the player ends in the
  // exit's cell. The hit that follows costs no heart, because the player is already being taken
  // away.
  Hold(Key::Right, 1.5f);
  Player().health->Damage(1, DamageSourceId::kNoPlayer);
  EXPECT_EQ(PlayerCell(), NavigationCell(1, 3));
  EXPECT_EQ(Hearts(), 3);
  EXPECT_FALSE(Player().Get<AudioSource>()->IsPlaying());
  EXPECT_EQ(shown, 0);
  Wait(0.3f);
  EXPECT_GT(shown, 0);
  EXPECT_EQ(GameData::TrialCount(), 0);
}

TEST_F(Field, LeavingWhileTheExitOrAChestIsAtWorkEndsQuietly) {
  // The two delays leave the scene at an early and a late point of the exit's work.
  for (const float delay : {0.1f, 1.0f}) {
    Play({"######", "#P.XC#", "######"});
    GameData::SetTrialCount(2);
    PutPlayer(1, 3);
    Wait(delay);
    ASSERT_TRUE(Player().CharMovement->Freeze);
    Enter(Scenes::EMPTY);
    // Gives anything still pending time to run in the empty scene. The trial count must stay at 2,
    // since a finished victory would have set it to 0.
    Wait(2);
    EXPECT_EQ(GameData::TrialCount(), 2);
  }
}

TEST_F(Field, AChestPaysIntoTheRewardOfThisAttemptAndOnlyTheFirstVictory) {
  const Rows rows{"######", "#P..C#", "######"};
  Play(rows);
  LevelReward& reward = *LevelReward::Current();
  // Read before a chest is opened, so it is the level's own reward without the chest's 100.
  const int base = reward.TotalCoins();
  // Both attempts open the chest, but the reward below is base + 100 and not base + 200: what was
  // picked up in an earlier attempt is dropped when the level starts again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Play(rows);
    Hold(Key::Right, 3);
    EXPECT_FALSE(FindOfType<Chest>());
  }
  const int before = GameData::Coins();
  reward.Apply();
  EXPECT_EQ(GameData::Coins() - before, base + 100);

  // Two things change at different times. The total falls to the repeat reward at once and loses
  // the chest's share, while RewardGivenBefore keeps the answer from the start of the attempt
  // until the next Play.
  reward.SetRewardGiven(true);
  EXPECT_FALSE(reward.RewardGivenBefore);
  EXPECT_EQ(reward.TotalCoins(),
            RoundToInt(static_cast<float>(base) * Consts::Instance->RepeatRewardKoeff));
  Play(rows);
  EXPECT_TRUE(reward.RewardGivenBefore);
}

TEST_F(Field, ChestsOpenedTogetherAllVanish) {
  // Cell (1, 2) borders both chests, the one at (1, 3) and the one at (2, 2), so a short step to
  // the right brings the player next to both.
  Play({"#####", "#P.C#", "#.C.#", "#####"});
  Hold(Key::Right, 0.4f);
  Wait(3);
  EXPECT_FALSE(FindOfType<Chest>());
}

TEST_F(Field, ACaptiveIsPaidForOnce) {
  Play({"P"});
  const Vec3 inside{5, 0, 0};
  AddRewardZone(inside);
  GameObject& captive = AddCaptive({});
  // In, out and in again within a few frames: the second entry comes before the first farewell has
  // ended and must not pay another 500.
  for (const float distance : {0.0f, 3.0f, 0.0f}) {
    captive.SetPosition(inside + distance);
    Frames(2);
  }
  Wait(0.6f);
  EXPECT_EQ(LevelReward::Current()->PickedCoins, 500);
  EXPECT_FALSE(captive.ActiveSelf());
}

TEST_F(Field, CaptivesArrivingTogetherAreAllTakenAway) {
  Play({"P"});
  const Vec3 inside{5, 0, 0};
  AddRewardZone(inside);
  // Both wait outside the zone, then enter two frames apart, so the second arrives while the first
  // is still being taken away.
  const std::vector<Ref<GameObject>> captives{AddCaptive(inside + 3.0f), AddCaptive(inside + 3.0f)};
  Frames(2);
  for (const Ref<GameObject>& captive : captives) {
    captive->SetPosition(inside);
    Frames(2);
  }
  Wait(0.7f);
  for (const Ref<GameObject>& captive : captives) EXPECT_FALSE(captive->ActiveSelf());
}

TEST_F(Field, ASwitchOpensItsOwnGatesForFeetFireAndPaths) {
  // Keys of two letters need the spaces between cells. The switch sa is in column 1, its gate ga
  // in column 3, and gate gb, which has another letter, in column 5.
  Play({"# # # # # # #", "# sa P ga . gb #", "# # # # # # #"});
  // Fetched once and used before and after the switch, so the opened gate has to show in this same
  // grid.
  const Grid& grid = Navigation::Instance()->SharedEnv()->MergedGrid();
  Hold(Key::Right, 0.5f);
  EXPECT_EQ(PlayerCell(), NavigationCell(1, 2));
  EXPECT_TRUE(Pathfinding::FindPath(grid, {1, 2}, {1, 4}).empty());

  // Left crosses the switch, then right passes the open ga and stops in column 4, because gb stays
  // shut. The path from column 2 to 4 has two cells, as the start is not counted.
  Hold(Key::Left, 0.5f);
  Hold(Key::Right, 2);
  EXPECT_EQ(PlayerCell(), NavigationCell(1, 4));
  EXPECT_EQ(Pathfinding::FindPath(grid, {1, 2}, {1, 4}).size(), 2);
  EXPECT_EQ(PutBomb({1, 4}, 9).GetFirelines().size(), 4);
}

}  // namespace
}  // namespace ember
