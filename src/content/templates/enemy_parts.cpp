/*
 * Puts the parts that enemies share onto an object: body, look, health, sounds, probes and rays of
 * sight. An `EnemyBreed` goes along with the object and turns a name and a tier into figure names
 * and tuning numbers. The order of calls matters, since some steps look for components that are
 * already there: `AddEnemyBasics` needs a `BaseEnemy`, and `AddEnemyLook` links the flinch only to
 * a `Damageable` that it finds.
 */
#include "content/templates/enemy_parts.h"

#include <nlohmann/json.hpp>

#include "enemies_ai/enemies/base_enemy.h"
#include "game_state/audio/temp_audio_source.h"
#include "game_state/catalogue/levels.h"
#include "platform/animation/figure.h"

namespace ember {
namespace {

// How far inside the edge of its cells a body ends.
constexpr float kElbowRoom = 0.19f;
// A probe is a little wider than the body, so that a walker off the middle of its lane does not
// clip a corner. It begins clear of the body, so that two walkers on one spot can part.
constexpr float kProbeInset = 0.16f;
// It reaches only just into the next cell: a walker stops the moment it touches.
constexpr float kProbeOverreach = 0.04f;

}  // namespace

// Tier 1 has the bare name and the others add their style, so "golem" in tier 2 is
// "enemies/golem_" and `kStyleNames[1]`. A tier of 0 wraps round to a huge index, so `at` throws
// for it as it does for one past the list.
std::string EnemyBreed::Figure(std::string_view name) const {
  if (_tier == 1) return fmt::format("enemies/{}", name);
  return fmt::format("enemies/{}_{}", name, kStyleNames.at(static_cast<size_t>(_tier - 1)));
}

float EnemyBreed::Float(std::string_view key) const {
  return Tuning("enemies/" + _name).ForStyle(key, _tier);
}

Template FigureTemplate(std::string figure) {
  return {figure, [figure](GameObject& object) { AddFigure(object, figure); }};
}

// Each side loses the elbow room, so a body of one cell measures `Step` - 0.38 both ways.
void AddEnemyBody(GameObject& object, Vec2 cells) {
  object.SetTag(Tags::ENEMY);
  object.Add<BoxCollider>(cells * Consts::Step - 2 * kElbowRoom);
}

GameObject& AddEnemyLook(GameObject& object, std::string_view figure) {
  GameObject& flinch = object.AddChild("flinch");
  AddFigure(flinch, "enemies/flinch");
  // Looked up once, now: health that is added after this call never makes the figure flinch.
  if (const auto health = object.Get<Damageable>()) {
    health->Hurt.Subscribe(flinch, [&flinch] { flinch.Get<Animator>()->Play("hit"); });
  }
  GameObject& look = flinch.AddChild("look");
  AddFigure(look, figure);
  return look;
}

GameObject& AddEnemyBasics(GameObject& object, const EnemyBreed& breed) {
  AddEnemyBody(object);
  auto& health = object.Add<EnemyHealthController>();
  health.EnemyMaxHealth = breed.Int("health");
  PlayOn(health.Hurt, object, Sound("effects/enemy_hurt"));
  // The `BaseEnemy` is used without a check, so the caller must have added it before.
  PlayOn(object.Get<BaseEnemy>()->Died, object, Sound("effects/enemy_death"));
  return AddEnemyLook(object, breed.Figure());
}

void AddThreeViews(GameObject& object, const GameObject& look) {
  // Checks each part while the enemy is being built, so that a figure without a view fails here,
  // by name, and not when the enemy first turns that way.
  const auto view = [&look](std::string_view name) {
    Ref<GameObject> part = look.Find(name);
    if (!part) throw std::runtime_error(fmt::format("the figure has no part '{}'", name));
    return part;
  };
  auto& facing = object.Add<MirroredRotationController>();
  facing.front = view("front");
  facing.back = view("back");
  facing.right = view("side");
}

GameObject& AddFeeler(GameObject& object, ViewDirection direction, float from, float to,
                      float width) {
  const Vec3 way = ExtUtils::DirToVector(direction);
  GameObject& feeler = object.AddChild("probe");
  // The box lies around its own middle: from 0.3 to 0.5 it is centred at 0.4 and is 0.2 long.
  feeler.SetLocalPosition(way * (from + to) / 2.0f);
  feeler.Add<BoxCollider>(way.x != 0 ? Vec2{to - from, width} : Vec2{width, to - from});
  return feeler;
}

EnemyMovementControl& SetUpMover(EnemyMovementControl& mover, const EnemyBreed& breed, Vec2 cells) {
  // `along` is the body's size in cells in the probe's direction, `across` its size at right
  // angles. The body ends 0.19 inside the edge and the probe begins 0.16 inside it, which leaves a
  // gap of 0.03.
  const auto addProbe = [&](ViewDirection direction, float along, float across) -> auto& {
    const float edge = along * Consts::Step / 2;
    return AddFeeler(mover.Object(), direction, edge - kProbeInset, edge + kProbeOverreach,
                     across * Consts::Step - 2 * kProbeInset)
        .Add<PointTrigerEnemy>();
  };
  // Up and down measure the height along and the width across, the other two the reverse. A body
  // of 2 by 1 cells thus gets wide probes above and below.
  mover.PointUp = addProbe(ViewDirection::Up, cells.y, cells.x);
  mover.PointDown = addProbe(ViewDirection::Down, cells.y, cells.x);
  mover.PointRight = addProbe(ViewDirection::Right, cells.x, cells.y);
  mover.PointLeft = addProbe(ViewDirection::Left, cells.x, cells.y);
  mover.Speed = breed.Float("speed");
  return mover;
}

void GiveRandomLegs(EnemyMovementControl& mover, const EnemyBreed& breed) {
  mover.MaxMotionLength = breed.Int("longestLeg") + 1;
}

Sight AddSight(GameObject& object) {
  Sight sight;
  for (const ViewDirection direction : kDirections) {
    // A reference into `sight`, so the assignment below fills the value that is returned.
    Ref<RayCastObstacleDetector>& ray = sight.Ray(direction);
    ray = object.Add<RayCastObstacleDetector>();
    ray->Direction = direction;
  }
  return sight;
}

void PlayOn(Signal<>& signal, const GameObject& object, Sound sound) {
  signal.Subscribe(object, [sound] { TempAudioSource::Create(sound); });
}

}  // namespace ember
