/*
 * Builds each kind of enemy and the spawn points that bring them into a level. The table kKinds
 * ties a kind's name and map key to its build function. EnemyTemplate and EnemySpawnPoint look a
 * kind up there by name, and EnemyCells turns the whole table into map cells. A build function
 * adds the behaviour component, fills it from the EnemyBreed, which holds the numbers for a kind
 * and tier, and attaches the look.
 */
#include "content/templates/enemies.h"

#include "content/templates/captives.h"
#include "content/templates/enemy_parts.h"
#include "content/templates/field_parts.h"
#include "content/templates/golem.h"
#include "enemies_ai/enemies/ambusher.h"
#include "enemies_ai/enemies/bullet.h"
#include "enemies_ai/enemies/chaser.h"
#include "enemies_ai/enemies/flower_and_eater.h"
#include "enemies_ai/enemies/patroller.h"
#include "enemies_ai/enemies/runner.h"
#include "enemies_ai/enemies/shooter.h"
#include "enemies_ai/enemies/spawn_point.h"
#include "enemies_ai/enemies/tentacle_enemy.h"
#include "platform/animation/figure.h"

namespace ember {
namespace {

// Timings that the clips are drawn to.
constexpr float kAmbushInterval = 2.6f;
constexpr float kBurstTime = 0.3f;
constexpr float kPuffTime = 0.6f;

constexpr float kMuzzleDistance = 0.35f;
constexpr float kBulletRadius = 0.14f;
constexpr int kBulletOrder = 10;

// The patroller walks at depth 0; this draws its look in the row that it is in.
class DrawnInRow final : public Component {
  void LateUpdate() override {
    // Only the depth is replaced; x and y stay. It is worked out again on every call, because the
    // look moves with its parent from row to row.
    SetPosition({Vec2{Position()}, ExtUtils::GetObjectZ(Position().y)});
  }
};

// Returns the look.
GameObject& AddWalker(GameObject& object, const EnemyBreed& breed) {
  // The object must hold a WanderingEnemy by the time Struck is read below, so callers add their
  // behaviour component before they call this. They then put their own animation component on the
  // look that it returns.
  GiveRandomLegs(SetUpMover(object.Add<EnemyMovementControl>(), breed), breed);
  PlayOn(object.Get<WanderingEnemy>()->Struck, object, Sound("effects/enemy_bite"));
  GameObject& look = AddEnemyBasics(object, breed);
  AddThreeViews(object, look);
  return look;
}

// Serves the flower and the eater, which differ here only in the component; both must have a dist
// field.
template <class Biter>
void BuildBiter(GameObject& object, const EnemyBreed& breed) {
  object.Add<Biter>().dist = breed.Float("reach");
  AddWalker(object, breed).Add<anim_flower>();
}

void BuildChaser(GameObject& object, const EnemyBreed& breed) {
  object.Add<enemy_1>().dist_attack = breed.Float("reach");
  AddWalker(object, breed).Add<anim_enemy1>();
}

void BuildPatroller(GameObject& object, const EnemyBreed& breed) {
  auto& patroller = object.Add<enemy>();
  patroller.speed = breed.Float("speed");
  // The puff is instantiated at the patroller's position rather than added as its child, so it
  // does not depend on the dying object.
  patroller.Died.Subscribe(
      object, [&object] { Instantiate(EffectTemplate("puff", kPuffTime), object.Position()); });
  PlayOn(patroller.Died, object, Sound("effects/enemy_death"));
  object.Add<PatrolRoute>().reach = breed.Int("longestLeg");
  AddEnemyBody(object);
  // The patroller does not go through AddWalker: it has a route of its own, one figure instead of
  // three views, and needs DrawnInRow for its depth.
  AddEnemyLook(object, breed.Figure()).Add<DrawnInRow>();
}

void BuildRunner(GameObject& object, const EnemyBreed& breed) {
  auto& runner = object.Add<enemy_runner>();
  runner.speed = breed.Float("speed");
  runner.speed_attack = breed.Float("chargeSpeed");
  runner.AgroTime = breed.Float("anger");
  runner.sight = AddSight(object);
  PlayOn(runner.Angered, object, Sound("effects/runner_snort"));
  PlayOn(runner.Crashed, object, Sound("effects/runner_crash"));
  AddWalker(object, breed).Add<anim_enemy_runner>();
  runner.star_anim = object.AddChild(FigureTemplate("enemies/stun_stars"));
  // The stars are made along with the runner and kept switched off, ready for the behaviour that
  // holds them.
  runner.star_anim->SetActive(false);
}

Template Bullet(float speed) {
  // The speed is captured by value, since the template outlives this call.
  return {"bullet", [speed](GameObject& object) {
            auto& bullet = object.Add<bulet>();
            bullet.speed = speed;
            bullet.interval = kBurstTime;
            bullet.create = Sound("effects/bullet_shot");
            bullet.explosion = Sound("effects/bullet_hit");
            object.Add<CircleCollider>(kBulletRadius);
            object.Add<DrawOrder>(kBulletOrder);
            AddFigure(object, "enemies/bullet");
          }};
}

void BuildShooter(GameObject& object, const EnemyBreed& breed) {
  auto& shooter = object.Add<shooting_enemy>();
  GameObject& look = AddEnemyBasics(object, breed);
  look.Add<anim_shoting_enemy>();
  AddThreeViews(object, look);
  shooter.sight = AddSight(object);
  for (const ViewDirection direction : kDirections) {
    // FirePoint returns a reference to the controller's own slot, so the assignment below fills
    // it. Each point lies kMuzzleDistance from the centre in its direction.
    Ref<GameObject>& point = shooter.FirePoint(direction);
    point = object.AddChild("fire point");
    point->SetLocalPosition(ExtUtils::DirToVector(direction) * kMuzzleDistance);
  }
  shooter.bullet = Bullet(breed.Float("bulletSpeed"));
  // Read from the clip and not from tuning, so the attack keeps in step when the clip is redrawn.
  // The look must already have its Animator.
  shooter.AnimAttackLength = look.Get<Animator>()->ClipLength("attack");
  shooter.AttackInterval = breed.Float("rest");
  shooter.RotateInterval = breed.Float("turnInterval");
  shooter.DeathEff = object.AddChild(FigureTemplate("enemies/spores"));
}

void BuildAmbusher(GameObject& object, const EnemyBreed& breed) {
  auto& ambusher = object.Add<static_enemy>();
  GameObject& look = AddEnemyBasics(object, breed);
  look.Add<AmbusherAnimation>();
  ambusher.dist = breed.Float("reach");
  ambusher.distan_ready = breed.Float("alertDistance");
  // A constant rather than a tuning value, because the clips are drawn to it.
  ambusher.interval = kAmbushInterval;
  ambusher.attack_radius = look.Find("reach");
  ambusher.AttackClip = Sound("effects/ambush");
  // These are drawn with a radius of one cell.
  for (const char* part : {"reach", "warning", "spikes"}) {
    // The reach is in world units, so dividing by Step gives it in cells. A dist of twice Step
    // scales the parts by 2, to a radius of two cells, and the drawing matches the real reach.
    look.Find(part)->SetLocalScale(ambusher.dist / Consts::Step);
  }
}

Template Tentacle(std::string figure) {
  return {"tentacle", [figure](GameObject& object) {
            AddFigure(object, figure);
            // The figure is added first, because it brings the Animator whose clip is measured
            // here.
            object.Add<TentacleControl>().AnimAttackLength =
                object.Get<Animator>()->ClipLength("strike");
          }};
}

void BuildLurker(GameObject& object, const EnemyBreed& breed) {
  auto& lurker = object.Add<static_enemy2>();
  AddEnemyBasics(object, breed).Add<LurkerAnimation>();
  lurker.Tentacle = Tentacle(breed.Figure("tentacle"));
  // A template here, while the shooter gets its spores as a child that is already built.
  lurker.DeathEff = FigureTemplate("enemies/spores");
  lurker.dist = breed.Float("reach");
  lurker.distan_ready = breed.Float("alertDistance");
  lurker.interval = breed.Float("rest");
  lurker.AttackClip = Sound("effects/tentacles");
}

// Pairs what the map and the callers know of a kind with a plain function pointer, which lets the
// table be constexpr.
struct Kind {
  EnemyKind id;
  void (*build)(GameObject&, const EnemyBreed&);
};

// A row here is all that the code needs to know of a kind; docs/architecture.md says what else.
constexpr auto kKinds = std::to_array<Kind>({
    {{"flower", "f"}, BuildBiter<enemy_0>},
    {{"eater", "e"}, BuildBiter<enemy_eater>},
    {{"chaser", "h"}, BuildChaser},
    {{"patroller", "p"}, BuildPatroller},
    {{"runner", "r"}, BuildRunner},
    {{"shooter", "s"}, BuildShooter},
    {{"ambusher", "m"}, BuildAmbusher},
    {{"lurker", "l"}, BuildLurker},
    {{"golem", "G"}, BuildGolem},
});

// Throws on an unknown name. The reference points into the constant table, so the templates below
// may keep it for as long as they like.
const Kind& Describe(std::string_view name) {
  const auto found = std::ranges::find(kKinds, name, [](const Kind& kind) { return kind.id.name; });
  if (found == kKinds.end())
    throw std::invalid_argument(fmt::format("no enemy kind is named {}", name));
  return *found;
}

}  // namespace

std::vector<EnemyKind> EnemyKinds() {
  std::vector<EnemyKind> kinds;
  for (const Kind& kind : kKinds) kinds.push_back(kind.id);
  return kinds;
}

Template EnemyTemplate(std::string_view kind, int tier) {
  // Looked up at once, so a wrong name throws when the template is made and not when the enemy is
  // spawned. The breed is read only when the object is built.
  const Kind& described = Describe(kind);
  return {std::string(described.id.name), [&described, tier](GameObject& object) {
            described.build(object, EnemyBreed(std::string(described.id.name), tier));
          }};
}

Template EnemySpawnPoint(std::string_view kind) {
  const Kind& described = Describe(kind);
  return {fmt::format("{} spawn point", described.id.name), [&described](GameObject& object) {
            // The wake distance and the respawn time are those of tier 1, whatever tier the point
            // goes on to spawn.
            const EnemyBreed breed(std::string(described.id.name), 1);
            auto& point = object.Add<point_enemy>();
            // One tier for each style, counted from 1 but stored from 0: tier 1 is
            // EnemiesTiers[0]. The order of pushing must therefore stay ascending.
            for (int tier = 1; tier <= std::ssize(kStyleNames); ++tier) {
              point.EnemiesTiers.push_back(EnemyTemplate(described.id.name, tier));
            }
            point.RespawnEff = EffectTemplate("enemy_spawn", 0, Sound("effects/enemy_spawn"));
            point.distance = breed.Float("wakeDistance");
            point.interval = breed.Float("respawn");
            object.SetTag(Tags::POINT);
            AddFigure(object, "enemies/spawn_point");
          }};
}

std::vector<LevelDictionaryItem> EnemyCells() {
  std::vector<LevelDictionaryItem> cells{{"captive", "V", CagedCaptive()},
                                         {"reward zone", "Z", CaptiveRewardZone()}};
  // A new row in kKinds gets its map cell here without further code. The golem, for one, yields
  // the key "G" with a golem spawn point, not the enemy itself.
  for (const Kind& kind : kKinds) {
    cells.push_back(
        {std::string(kind.id.name), std::string(kind.id.cellKey), EnemySpawnPoint(kind.id.name)});
  }
  return cells;
}

}  // namespace ember
