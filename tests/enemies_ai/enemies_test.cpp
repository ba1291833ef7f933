/*
 * Tests the enemies, first as a set and then by their habits. The set tests go through every
 * registered kind and style, so a new kind is covered without a test of its own: its files, tuning
 * keys, map key, health and death. The others lay a small map, put one enemy on it, move the
 * player about and read hits and states at set times. Most times come in pairs just before and
 * just after an event, so a change of an enemy's timing can fail them. Spawn points and the golem
 * close the file.
 */
#include "content/tuning.h"
#include "enemies_ai/boss/golem.h"
#include "enemies_ai/enemies/bullet.h"
#include "enemies_ai/enemies/runner.h"
#include "enemies_ai/enemies/spawn_point.h"
#include "enemies_ai/enemies/tentacle_enemy.h"
#include "enemies_ai/enemies/victims.h"
#include "enemy_yard.h"
#include "platform/animation/figure.h"
#include "platform/storage/assets.h"

namespace ember {
namespace {

using RunnerState = enemy_runner::RunnerState;

// Outside every map laid here; it takes the player out of reach or gives a place to build things
// aside.
const Vec3 kFarOff{50, 50, 0};

// The figure files that a kind needs, one for each style.
std::string FigureOf(std::string_view kind, size_t style) {
  // The first style has no suffix: the runner's figure is enemies/runner there and
  // enemies/runner_iceland in the style of that name.
  return style == 0 ? fmt::format("enemies/{}", kind)
                    : fmt::format("enemies/{}_{}", kind, kStyleNames[style]);
}

// Each kind of `kKinds`: what a new kind can lack, each failure naming the kind and the cause.
TEST_F(EnemyYard, EveryKindHasItsFilesItsKeyAndItsNumbersInEveryStyle) {
  for (const EnemyKind& kind : EnemyKinds()) {
    SCOPED_TRACE(kind.name);
    // Stays true only if every style and the spawn point were built; the check for unread keys
    // depends on it.
    bool built = true;
    for (size_t style = 0; style < kStyleNames.size(); ++style) {
      const std::string figure = FigureOf(kind.name, style);
      if (!Assets::Exists(fmt::format("animation/{}.json", figure))) {
        ADD_FAILURE() << "there is no assets/animation/" << figure << ".json";
        built = false;
        // The missing file has been reported, so the load that would fail for the same cause is
        // left out.
        continue;
      }
      try {
        const Figure& file = Figure::Load(figure);
        // The animation is tested first, so a figure without one fails here and its clips are not
        // touched. Two clips named "dead" are as wrong as none.
        EXPECT_TRUE(file.animation &&
                    std::ranges::count(file.animation->clips, "dead", &Clip::name) == 1)
            << figure << " has no clip 'dead'";
        // The loop counts styles from 0 and EnemyTemplate counts tiers from 1.
        Instantiate(EnemyTemplate(kind.name, static_cast<int>(style) + 1), kFarOff);
      } catch (const std::exception& error) {
        built = false;
        ADD_FAILURE() << "the " << kind.name << " of " << kStyleNames[style] << ": "
                      << error.what();
      }
    }
    try {
      Instantiate(EnemySpawnPoint(kind.name), kFarOff);
    } catch (const std::exception& error) {
      built = false;
      ADD_FAILURE() << "the spawn point of the " << kind.name << ": " << error.what();
    }
    // A build that failed has read only some of them.
    const std::string table = fmt::format("enemies/{}", kind.name);
    // KeysRead is filled by the building above, so it must be asked afterwards. After a failed
    // build the loop gets an empty list, or keys that were merely not reached would be reported as
    // unread.
    const auto read = Tuning::KeysRead(table);
    for (const std::string& key : built ? Tuning(table).Keys() : std::vector<std::string>{}) {
      EXPECT_TRUE(read.contains(key)) << "nothing of the " << kind.name << " reads its " << key;
    }
    for (const auto& style : Catalogue().levelDictionaries) {
      // Of two items with one key the later counts.
      std::string_view owner = "nothing";
      for (const LevelDictionaryItem& item : style->items) {
        if (item.id == kind.cellKey) owner = item.comment;
      }
      EXPECT_EQ(owner, kind.name) << "what the key '" << kind.cellKey << "' places in "
                                  << style->skinName;
    }
  }
}

TEST_F(EnemyYard, EveryKindWithHealthInEveryStyleIsDrawnDiesOfItsHitsAndIsRemoved) {
  std::vector<Ref<GameObject>> enemies;
  int spores = 0;
  for (int column = 0; const EnemyKind& kind : EnemyKinds()) {
    // The golem is told apart from them, and the patroller falls only to fire.
    if (!EnemyTemplate(kind.name, 1).Peek<EnemyHealthController>()) continue;
    for (int tier = 1; tier <= std::ssize(kStyleNames); ++tier) {
      // Kinds stand four columns apart and the tiers of one kind four rows apart.
      enemies.emplace_back(Put(kind.name, 4 * tier, column, tier));
    }
    column += 4;
    // Each shooter and lurker leaves one object of spores, so one for each style is added for
    // either kind.
    if (kind.name == "shooter" || kind.name == "lurker") spores += std::ssize(kStyleNames);
  }
  Wait(0.2f);  // With no player to be found.
  for (const auto& enemy : enemies) {
    // Takes exactly EnemyMaxHealth hits without a wait between them, and checks before each that
    // the enemy still lives, so both too little and too much health fail.
    for (int left = enemy->Get<EnemyHealthController>()->EnemyMaxHealth; left > 0; --left) {
      EXPECT_FALSE(enemy->Get<BaseEnemy>()->IsDead());
      Hit(*enemy);
    }
  }
  Wait(0.5f);
  for (const auto& enemy : enemies)
    EXPECT_EQ(enemy->Find("look")->Get<Animator>()->CurrentClip(), std::string_view{"dead"})
        << "what the " << enemy->Name() << " shows once it is dead";
  // This makes 1.1 s since the last hit: the dead clip was showing at 0.5 s and the objects are
  // gone now.
  Wait(0.6f);
  EXPECT_FALSE(FindWithTag(Tags::ENEMY));
  // The spores of the shooters and lurkers outlive them.
  EXPECT_EQ(std::ranges::count(Use<World>().Roots(), "enemies/spores", &GameObject::Name), spores);
  // Looks at the sprites named so far, so it comes last, when the enemies have been drawn alive
  // and dying.
  for (const Sprite& sprite : Sprite::AllNamed()) EXPECT_TRUE(sprite.Exists()) << sprite.Name();
}

TEST_F(EnemyYard, TheVictimIsThePlayerUnlessACaptiveIsStrictlyNearer) {
  Lay({"P"});
  const auto& hunter = *Put("flower", 0, 2).Get<BaseEnemy>();
  GameObject& captive = Thing(Tags::CAPTIVE, At(0, 4));
  // The flower in column 2 has the player two cells to the left and the captive two to the right,
  // and the tie goes to the player. One cell nearer, the captive wins.
  EXPECT_EQ(EnemyTargetRule(hunter, player), player);
  EXPECT_EQ(EnemyTargetRule(hunter, nullptr).Get(), &captive);
  captive.SetPosition(At(0, 3));
  EXPECT_EQ(EnemyTargetRule(hunter, player).Get(), &captive);
}

TEST_F(EnemyYard, ABiteLandsAfterItsWindUpUnlessTheVictimOrTheBiterIsGone) {
  Lay({"###", "#P#", "###"});
  GameObject& flower = Put("flower", 1, 1);
  // Flower and player share a cell, so the wind-up starts at once; the bite lands between 0.45 and
  // 0.6 s.
  Wait(0.45f);
  EXPECT_EQ(Hits(), 0);
  Wait(0.15f);
  EXPECT_EQ(Hits(), 1);

  player->SetPosition(kFarOff);
  Wait(1);
  player->SetPosition(At(1, 1));
  Wait(0.3f);
  // The hit falls 0.3 s into a new wind-up and kills the flower, so that bite must not land.
  Hit(flower);
  Wait(0.5f);
  EXPECT_EQ(Hits(), 1);

  Put("eater", 1, 1);
  Wait(0.2f);
  // The victim is destroyed during the eater's wind-up. The wait after it has no expectation: the
  // eater only has to carry on without a player.
  Destroy(player);
  Wait(1);
}

TEST_F(EnemyYard, AChaserRunsDownItsRowAndStrikesTwiceASecond) {
  Lay({"##########", "#P.......#", "##########"});
  Put("chaser", 1, 7);
  // Waits for the first strike, then brackets the second between 0.45 and 0.6 s after it.
  ASSERT_TRUE(WaitUntil(3.8f, [&] { return Hits() == 1; }));
  Wait(0.45f);
  EXPECT_EQ(Hits(), 1);
  Wait(0.15f);
  EXPECT_EQ(Hits(), 2);
}

TEST_F(EnemyYard, ARunnerChargesWhereItLastSawThePlayerAndIsStunnedByTheWall) {
  Lay({"########", "#..P...#", "########"});
  auto& runner = *Put("runner", 1, 6).Get<enemy_runner>();
  Wait(0.8f);
  EXPECT_EQ(runner.CurrState, RunnerState::PrepareForCharge);
  // The runner has seen the player and is still preparing. It must charge all the same, past the
  // empty cell and up to the last open one before the wall, (1, 1).
  player->SetPosition(kFarOff);
  ASSERT_TRUE(WaitUntil(2, [&] { return runner.Stunned(); }));
  EXPECT_LT(Distance2D(runner.Position(), At(1, 1)), 0.1f);
  // The star shows how long the stun lasts: still there at 2.9 s, gone at 3.1 s.
  Wait(2.9f);
  EXPECT_TRUE(runner.star_anim->ActiveSelf());
  Wait(0.2f);
  EXPECT_FALSE(runner.star_anim->ActiveSelf());
  EXPECT_EQ(Hits(), 0);
}

TEST_F(EnemyYard, AnIdleRunnerAlsoFumesFirstAndThenRamsThePlayer) {
  Lay({"########", "#......#", "########", "P"});
  auto& runner = *Put("runner", 1, 6).Get<enemy_runner>();
  ASSERT_TRUE(WaitUntil(30, [&] { return runner.CurrState == RunnerState::Idle; }));
  const Vec3 stood = runner.Position();
  // Puts the player at the end of the lane farther from the runner, whichever half it stopped in.
  player->SetPosition(At(1, CellOf(runner.Object()).y > 3 ? 1 : 6));
  Wait(0.9f);
  // After 0.9 s it has hardly moved, so it prepared before it charged. The ram then stuns it as a
  // wall would.
  EXPECT_LT(Distance2D(runner.Position(), stood), 0.15f);
  ASSERT_TRUE(WaitUntil(2, [&] { return runner.Stunned(); }));
  EXPECT_EQ(Hits(), 1);
}

TEST_F(EnemyYard, AShooterFiresAlongAClearLineAndItsBulletPassesBombs) {
  Lay({"########", "#P.b...#", "########"});
  Put("shooter", 1, 6);
  // Both the block in column 3 and this bomb lie between the shooter and the player. Only the
  // block holds the fire: once it is gone the bullet has to pass the bomb to score the hit.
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
  // The player leaves while a bullet is in the air. It must vanish by itself, and the count of
  // hits stays at 1.
  player->SetPosition(kFarOff);
  Wait(2.5f);
  EXPECT_FALSE(FindOfType<bulet>());
  EXPECT_EQ(Hits(), 1);
}

TEST_F(EnemyYard, AShooterWithNobodyToSeeOnlyLooksAround) {
  Lay({"########", "#......#", "########"});
  Put("shooter", 1, 6);
  Wait(3);
  EXPECT_FALSE(FindOfType<bulet>());
}

TEST_F(EnemyYard, AnAmbusherHurtsOnlyBesideItAndLeavesTimeToLayABomb) {
  Lay({"P"});
  GameObject& ambusher = Put("ambusher", 1, 1);
  Wait(0.3f);
  // The ambusher is active, but the player at (0, 0) stands diagonally to it, which does not count
  // as beside.
  EXPECT_TRUE(ambusher.Find("reach")->ActiveSelf());
  Wait(0.6f);
  player->SetPosition(At(1, 0));
  // From the step to (1, 0) there are 1.6 s without harm; the next 1.2 s then bring seven hits.
  Wait(1.6f);
  EXPECT_EQ(Hits(), 0);
  Wait(1.2f);
  EXPECT_EQ(Hits(), 7);
}

TEST_F(EnemyYard, ALurkerRaisesTentaclesOnFreeCellsAndEachStrikesOnceAfterAWarning) {
  Lay({"#b.", "P..", "..#"});
  Put("lurker", 1, 1);
  Wait(0.9f);
  EXPECT_FALSE(FindOfType<TentacleControl>());
  Wait(0.7f);
  // Of the nine cells two are walls, one is a block and one is the lurker's own, which leaves
  // five. The player's cell is among them, hence the single hit later.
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
    // The level object stays inactive and carries little more than a style name for the spawn
    // point to read.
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
  auto& point = *Instantiate(EnemySpawnPoint("lurker"), At(0, 20)).Get<point_enemy>();
  // Shortened before the first frame; the times below count on it.
  point.interval = 2;
  Wait(1.5f);
  EXPECT_FALSE(FindWithTag(Tags::ENEMY));
  // Five cells away instead of twenty. The 5 s that follow hold two intervals, and still there is
  // only one enemy.
  player->SetPosition(At(0, 15));
  Wait(5);
  ASSERT_EQ(FindAllWithTag(Tags::ENEMY).size(), 1);

  const Ref<GameObject> first = FindWithTag(Tags::ENEMY);
  EXPECT_EQ(first->Get<EnemyHealthController>()->EnemyMaxHealth, 2);
  Destroy(first);
  // The point has been woken, so it replaces the lost enemy even with the player far off, between
  // 2.7 and 3.1 s after the loss.
  player->SetPosition(kFarOff);
  Wait(2.7f);
  EXPECT_FALSE(FindWithTag(Tags::ENEMY));
  Wait(0.4f);
  EXPECT_TRUE(FindWithTag(Tags::ENEMY));

  EXPECT_FALSE(point.SpawnsWideEnemy());
  EXPECT_TRUE(EnemySpawnPoint("golem").Peek<IEnemySpawnPoint>()->SpawnsWideEnemy());
}

TEST_F(Spawning, APointWithoutAnEnemyForTheStyleSaysSoOnce) {
  PlayIn("moon");
  Lay({"P"});
  Instantiate(EnemySpawnPoint("flower"), At(0, 1));
  Wait(2);
  EXPECT_FALSE(FindWithTag(Tags::ENEMY));
  // The point has 2 s to try again, but the message may come only once.
  EXPECT_EQ(log.Count("has no enemy"), 1);
}

TEST_F(EnemyYard, TheGolemLosesAPartWithEachOfFourHitsAndDiesOfTheFifth) {
  const Ref<GameObject> golem = Put("golem", 0, 0, 2);
  const auto isBroken = [&](std::string_view limb) {
    const Sprite sprite =
        golem->Find(fmt::format("side/{}/stone", limb))->Get<SpriteRenderer>()->sprite;
    // A broken part needs both the name with "_broken" and an image behind that name.
    return sprite.Name().find("_broken") != std::string::npos && sprite.Exists();
  };
  Frames();
  for (const std::string_view limb : {"head", "armL", "legR", "armR"}) {
    // Also proves that the early second hit of the round before did nothing, since it would have
    // broken this limb already.
    EXPECT_FALSE(isBroken(limb)) << limb;
    Hit(*golem);
    Wait(0.9f);
    Hit(*golem);  // Too soon to count.
    EXPECT_TRUE(isBroken(limb)) << limb;
    // Now 1.1 s since the hit that counted, so the next one counts too.
    Wait(0.2f);
  }
  EXPECT_FALSE(golem->Get<biggolem>()->IsDead());
  Hit(*golem);
  // Death is long: the golem is still there, dead, at 3.9 s and removed by 4.1 s.
  Wait(3.9f);
  EXPECT_TRUE(golem->Get<biggolem>()->IsDead());
  Wait(0.2f);
  EXPECT_FALSE(golem);
}

TEST_F(EnemyYard, TheGolemSmashesItsWayToThePlayerButSparesOneWhoStepsAway) {
  Lay({"#########", "#P..b...#", "#########"});
  auto& golem = *Put("golem", 1, 6).Get<biggolem>();
  const auto swinging = [&] { return golem.golemAnimation->State() == GolemLook::Attacking; };
  ASSERT_TRUE(WaitUntil(20, [&] { return Hits() == 1; }));
  // The block in column 4 stood between the golem and the player, so reaching the player meant
  // smashing it.
  EXPECT_FALSE(FindWithTag(Tags::BLOCK_DESTRUCTABLE));

  Wait(0.7f);
  ASSERT_TRUE(WaitUntil(20, swinging));
  Wait(0.3f);
  // Leaves 0.3 s into the swing, before the blow falls, so the count of hits must stay at 1.
  player->SetPosition(kFarOff);
  Wait(1);
  EXPECT_EQ(Hits(), 1);
}

}  // namespace

}  // namespace ember
