#include "enemies_ai/boss/golem.h"
#include "enemies_ai/enemies/bullet.h"
#include "enemies_ai/enemies/runner.h"
#include "enemies_ai/enemies/spawn_point.h"
#include "enemies_ai/enemies/tentacle_enemy.h"
#include "enemies_ai/enemies/victims.h"
#include "enemy_yard.h"

namespace ember {
namespace {

using enum EnemyKind;
using RunnerState = enemy_runner::RunnerState;

const Vec3 kFarOff{50, 50, 0};

TEST_F(EnemyYard, EveryKindInEveryStyleIsDrawnDiesOfItsHitsAndIsRemoved) {
  std::vector<Ref<GameObject>> enemies;
  for (const EnemyKind kind : {Flower, Eater, Chaser, Runner, Shooter, Ambusher, Lurker}) {
    for (int tier = 1; tier <= 3; ++tier) {
      enemies.emplace_back(Put(kind, 4 * tier, 4 * static_cast<int>(kind), tier));
    }
  }
  Wait(0.2f);  // With no player to be found.
  for (const auto& enemy : enemies) {
    for (int left = enemy->Get<EnemyHealthController>()->EnemyMaxHealth; left > 0; --left) {
      EXPECT_FALSE(enemy->Get<BaseEnemy>()->IsDead());
      Hit(*enemy);
    }
  }
  Wait(0.5f);
  for (const auto& enemy : enemies)
    EXPECT_EQ(enemy->Find("look")->Get<Animator>()->CurrentClip(), "dead");
  Wait(0.6f);
  EXPECT_FALSE(FindWithTag(Tags::ENEMY));
  // The spores of the shooters and lurkers outlive them.
  EXPECT_EQ(std::ranges::count(Use<World>().Roots(), "enemies/spores", &GameObject::Name), 6);
  for (const Sprite& sprite : Sprite::AllNamed()) EXPECT_TRUE(sprite.Exists()) << sprite.Name();
}

TEST_F(EnemyYard, TheVictimIsThePlayerUnlessACaptiveIsStrictlyNearer) {
  Lay({"P"});
  const auto& hunter = *Put(Flower, 0, 2).Get<BaseEnemy>();
  GameObject& captive = Thing(Tags::CAPTIVE, At(0, 4));
  EXPECT_EQ(EnemyTargetRule(hunter, player), player);
  EXPECT_EQ(EnemyTargetRule(hunter, nullptr).Get(), &captive);
  captive.SetPosition(At(0, 3));
  EXPECT_EQ(EnemyTargetRule(hunter, player).Get(), &captive);
}

TEST_F(EnemyYard, ABiteLandsAfterItsWindUpUnlessTheVictimOrTheBiterIsGone) {
  Lay({"###", "#P#", "###"});
  GameObject& flower = Put(Flower, 1, 1);
  Wait(0.45f);
  EXPECT_EQ(Hits(), 0);
  Wait(0.15f);
  EXPECT_EQ(Hits(), 1);

  player->SetPosition(kFarOff);
  Wait(1);
  player->SetPosition(At(1, 1));
  Wait(0.3f);
  Hit(flower);
  Wait(0.5f);
  EXPECT_EQ(Hits(), 1);

  Put(Eater, 1, 1);
  Wait(0.2f);
  Destroy(player);
  Wait(1);
}

TEST_F(EnemyYard, AChaserRunsDownItsRowAndStrikesTwiceASecond) {
  Lay({"##########", "#P.......#", "##########"});
  Put(Chaser, 1, 7);
  ASSERT_TRUE(WaitUntil(3.8f, [&] { return Hits() == 1; }));
  Wait(0.45f);
  EXPECT_EQ(Hits(), 1);
  Wait(0.15f);
  EXPECT_EQ(Hits(), 2);
}

TEST_F(EnemyYard, ARunnerChargesWhereItLastSawThePlayerAndIsStunnedByTheWall) {
  Lay({"########", "#..P...#", "########"});
  auto& runner = *Put(Runner, 1, 6).Get<enemy_runner>();
  Wait(0.8f);
  EXPECT_EQ(runner.CurrState, RunnerState::PrepareForCharge);
  player->SetPosition(kFarOff);
  ASSERT_TRUE(WaitUntil(2, [&] { return runner.Stunned(); }));
  EXPECT_LT(Distance2D(runner.Position(), At(1, 1)), 0.1f);
  Wait(2.9f);
  EXPECT_TRUE(runner.star_anim->ActiveSelf());
  Wait(0.2f);
  EXPECT_FALSE(runner.star_anim->ActiveSelf());
  EXPECT_EQ(Hits(), 0);
}

TEST_F(EnemyYard, AnIdleRunnerAlsoFumesFirstAndThenRamsThePlayer) {
  Lay({"########", "#......#", "########", "P"});
  auto& runner = *Put(Runner, 1, 6).Get<enemy_runner>();
  ASSERT_TRUE(WaitUntil(30, [&] { return runner.CurrState == RunnerState::Idle; }));
  const Vec3 stood = runner.Position();
  player->SetPosition(At(1, CellOf(runner.Object()).y > 3 ? 1 : 6));
  Wait(0.9f);
  EXPECT_LT(Distance2D(runner.Position(), stood), 0.15f);
  ASSERT_TRUE(WaitUntil(2, [&] { return runner.Stunned(); }));
  EXPECT_EQ(Hits(), 1);
}

TEST_F(EnemyYard, AShooterFiresAlongAClearLineAndItsBulletPassesBombs) {
  Lay({"########", "#P.b...#", "########"});
  Put(Shooter, 1, 6);
  Thing(Tags::BOMB, At(1, 4));
  Wait(1.5f);
  EXPECT_FALSE(FindOfType<bulet>());

  Hit(*FindWithTag(Tags::BLOCK_DESTRUCTABLE));
  Wait(0.7f);
  EXPECT_FALSE(FindOfType<bulet>());
  ASSERT_TRUE(WaitUntil(2, [&] { return Hits() == 1; }));
  Wait(0.4f);
  EXPECT_FALSE(FindOfType<bulet>());

  // A dodged shot flies on to the wall.
  ASSERT_TRUE(WaitUntil(2, [] { return static_cast<bool>(FindOfType<bulet>()); }));
  player->SetPosition(kFarOff);
  Wait(2.5f);
  EXPECT_FALSE(FindOfType<bulet>());
  EXPECT_EQ(Hits(), 1);
}

TEST_F(EnemyYard, AShooterWithNobodyToSeeOnlyLooksAround) {
  Lay({"########", "#......#", "########"});
  Put(Shooter, 1, 6);
  Wait(3);
  EXPECT_FALSE(FindOfType<bulet>());
}

TEST_F(EnemyYard, AnAmbusherHurtsOnlyBesideItAndLeavesTimeToLayABomb) {
  Lay({"P"});
  GameObject& ambusher = Put(Ambusher, 1, 1);
  Wait(0.3f);
  EXPECT_TRUE(ambusher.Find("reach")->ActiveSelf());
  Wait(0.6f);
  player->SetPosition(At(1, 0));
  Wait(1.6f);
  EXPECT_EQ(Hits(), 0);
  Wait(1.2f);
  EXPECT_EQ(Hits(), 7);
}

TEST_F(EnemyYard, ALurkerRaisesTentaclesOnFreeCellsAndEachStrikesOnceAfterAWarning) {
  Lay({"#b.", "P..", "..#"});
  Put(Lurker, 1, 1);
  Wait(0.9f);
  EXPECT_FALSE(FindOfType<TentacleControl>());
  Wait(0.7f);
  EXPECT_EQ(FindAllOfType<TentacleControl>().size(), 5);
  EXPECT_EQ(Hits(), 0);
  Wait(2);
  EXPECT_EQ(Hits(), 1);
  EXPECT_FALSE(FindOfType<TentacleControl>());
}

class Spawning : public EnemyYard {
 protected:
  static void PlayIn(std::string style) {
    GameObject& level = CreateObject("level");
    level.SetActive(false);
    auto& info = level.Add<LevelInfo>();
    info.content = level.Add<LevelDictionary>();
    info.content->skinName = std::move(style);
    GameData::SetCurrentLevel(info);
  }
};

TEST_F(Spawning, APointWaitsForThePlayerAndKeepsOneEnemyOfTheStyle) {
  PlayIn("iceland");
  Lay({"P"});
  auto& point = *Instantiate(EnemySpawnPoint(Lurker), At(0, 20)).Get<point_enemy>();
  point.interval = 2;
  Wait(1.5f);
  EXPECT_FALSE(FindWithTag(Tags::ENEMY));
  player->SetPosition(At(0, 15));
  Wait(5);
  ASSERT_EQ(FindAllWithTag(Tags::ENEMY).size(), 1);

  const Ref<GameObject> first = FindWithTag(Tags::ENEMY);
  EXPECT_EQ(first->Get<EnemyHealthController>()->EnemyMaxHealth, 2);
  Destroy(first);
  player->SetPosition(kFarOff);
  Wait(2.7f);
  EXPECT_FALSE(FindWithTag(Tags::ENEMY));
  Wait(0.4f);
  EXPECT_TRUE(FindWithTag(Tags::ENEMY));

  EXPECT_FALSE(point.SpawnsWideEnemy());
  EXPECT_TRUE(EnemySpawnPoint(Golem).Peek<IEnemySpawnPoint>()->SpawnsWideEnemy());
}

TEST_F(Spawning, APointWithoutAnEnemyForTheStyleSaysSoOnce) {
  PlayIn("moon");
  Lay({"P"});
  Instantiate(EnemySpawnPoint(Flower), At(0, 1));
  Wait(2);
  EXPECT_FALSE(FindWithTag(Tags::ENEMY));
  EXPECT_EQ(log.Count("has no enemy"), 1);
}

TEST_F(EnemyYard, TheGolemLosesAPartWithEachOfFourHitsAndDiesOfTheFifth) {
  const Ref<GameObject> golem = Put(Golem, 0, 0, 2);
  const auto isBroken = [&](std::string_view limb) {
    const Sprite sprite =
        golem->Find(fmt::format("side/{}/stone", limb))->Get<SpriteRenderer>()->sprite;
    return sprite.Name().find("_broken") != std::string::npos && sprite.Exists();
  };
  Frames();
  for (const std::string_view limb : {"head", "armL", "legR", "armR"}) {
    EXPECT_FALSE(isBroken(limb)) << limb;
    Hit(*golem);
    Wait(0.9f);
    Hit(*golem);  // Too soon to count.
    EXPECT_TRUE(isBroken(limb)) << limb;
    Wait(0.2f);
  }
  EXPECT_FALSE(golem->Get<biggolem>()->IsDead());
  Hit(*golem);
  Wait(3.9f);
  EXPECT_TRUE(golem->Get<biggolem>()->IsDead());
  Wait(0.2f);
  EXPECT_FALSE(golem);
}

TEST_F(EnemyYard, TheGolemSmashesItsWayToThePlayerButSparesOneWhoStepsAway) {
  Lay({"#########", "#P..b...#", "#########"});
  auto& golem = *Put(Golem, 1, 6).Get<biggolem>();
  const auto swinging = [&] { return golem.golemAnimation->State() == GolemLook::Attacking; };
  ASSERT_TRUE(WaitUntil(20, [&] { return Hits() == 1; }));
  EXPECT_FALSE(FindWithTag(Tags::BLOCK_DESTRUCTABLE));

  Wait(0.7f);
  ASSERT_TRUE(WaitUntil(20, swinging));
  Wait(0.3f);
  player->SetPosition(kFarOff);
  Wait(1);
  EXPECT_EQ(Hits(), 1);
}

}  // namespace

}  // namespace ember
