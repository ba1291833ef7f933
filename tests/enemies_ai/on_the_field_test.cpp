/*
 * Plays whole levels and checks what the enemies, captives and path scripts in them do. One test
 * draws a small map; the others run once for each level that LevelNumbers finds, on a field that
 * SetUp enters with an immortal player. They first wake or strip what the level holds, then step
 * frames and watch.
 */
#include "enemies_ai/boss/golem.h"
#include "enemies_ai/captives/captive.h"
#include "enemies_ai/enemies/spawn_point.h"
#include "gait.h"
#include "level_play/blocks/switches.h"
#include "level_play/field/rewards.h"
#include "platform/storage/assets.h"
#include "support/level_test.h"

namespace ember {
namespace {

using EnemiesOnTheField = LevelTest;

TEST_F(EnemiesOnTheField, FireKillsAFlowerChipsTheGolemAndOpensACageWithoutHarm) {
  Play({"##########",  //
        "#P#f#G.#V#",  //
        "##########"});
  Wait(1);
  const Ref<biggolem> golem = FindOfType<biggolem>();
  ASSERT_TRUE(golem);
  // The golem drawn in column 5 is centred half a cell further, between columns 5 and 6, so the
  // map leaves column 6 open for it.
  EXPECT_FLOAT_EQ(golem->Position().x, 5.5f * Consts::Step);
  for (const int column : {3, 5, 8}) PutBomb({1, column}, 1);
  Wait(1.5f);
  EXPECT_EQ(FindAllWithTag(Tags::ENEMY).size(), 1);
  EXPECT_EQ(golem->healthController->Health(), 4);

  const Ref<Captive> captive = FindOfType<Captive>();
  EXPECT_TRUE(captive->Get<CaptiveHealth>()->ProtectionTimeEnd);
  PutBomb({1, 8}, 1);
  Wait(0.5f);
  EXPECT_FALSE(captive->IsDead());
}

// The parameter is the number of a level.
class CampaignMap : public LevelTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    BecomeKnownPlayer();
    GameData::SetCurrentLevel(Catalogue().FindLevelByName(GetParam()));
    EnterField();
    Player().health->Immortal = true;
  }

  template <class T>
  static void RemoveAll() {
    for (const Ref<T>& found : FindAllOfType<T>()) Destroy(found->Object());
  }
};

TEST_P(CampaignMap, ItsWalkersWalkSoundly) {
  // Beside the field, so that every point wakes and nobody stops to fight.
  PutPlayer(-3, -3);
  for (const auto& point : FindAllOfType<point_enemy>()) point->distance = 1000;
  Wait(1.5f);
  std::vector<Gait> gaits;
  for (const auto& mover : FindAllOfType<EnemyMovementControl>())
    gaits.emplace_back(mover->Object());
  fps = 30;
  // 35 seconds at 30 frames each make 1050 frames. That is longer than the 30-second stay that
  // ExpectSound refuses, so a walker that stands from the start is caught.
  for (int frame = 0; !gaits.empty() && frame < 35 * fps * SoakFactor(); ++frame) {
    Frames();
    for (Gait& gait : gaits) gait.Observe();
  }
  for (const Gait& gait : gaits) gait.ExpectSound();
}

TEST_P(CampaignMap, ItsPathScriptLeadsEveryCaptiveToARewardZoneOnceTheWayIsCleared) {
  RemoveAll<point_enemy>();
  RemoveAll<BaseEnemy>();
  RemoveAll<lift_block>();
  for (const auto& block : FindAllWithTag(Tags::BLOCK_DESTRUCTABLE)) {
    if (!block->Get<CaptiveBars>()) Destroy(block);
  }
  for (const auto& thorns : FindAllWithTag(Tags::DANGER_BLOCK)) Destroy(thorns);
  // The player is put on top of the captive in every frame, so its collider is off to keep it from
  // touching anything.
  Player().Get<Collider>()->SetEnabled(false);
  fps = 20;

  for (const Ref<Captive>& captive : FindAllOfType<Captive>()) {
    captive->Bars->Get<Damageable>()->Damage(1, DamageSourceId::kUnownedFire);
    const auto onTheField = [&] { return captive->Object().ActiveSelf(); };
    // Leaving is read from the object turning inactive. At 20 frames a second the limit is 1800
    // frames, or 90 seconds for each captive.
    for (int frame = 0; onTheField() && frame < 90 * fps; ++frame) {
      Player().SetPosition(captive->Position());
      Frames();
    }
    const NavigationCell cell = CellOf(captive->Position());
    EXPECT_FALSE(onTheField()) << "it is stuck in row " << cell.x << ", column " << cell.y;
    Wait(1.5f);
  }
  EXPECT_THAT(log.Take(Log::Level::Error), testing::IsEmpty());
}

// Runs as gtest gathers its parameters, before any fixture exists, so it can't rely on SetUp. The
// name "lvl_12" gives "12"; names without the prefix are skipped.
std::vector<std::string> LevelNumbers() {
  constexpr std::string_view kPrefix = "lvl_";
  std::vector<std::string> numbers;
  for (const std::string& name : Assets::List("levels", ".json")) {
    if (name.starts_with(kPrefix)) numbers.push_back(name.substr(kPrefix.size()));
  }
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignMap, testing::ValuesIn(LevelNumbers()),
                         [](const auto& level) { return "lvl_" + level.param; });

}  // namespace

}  // namespace ember
