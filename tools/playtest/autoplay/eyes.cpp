/*
 * Turns the scene into a field measured in cells and in seconds from now. Walls, gates, thorns and
 * landmarks are found once, at construction, and their state is read at each look; the rest is
 * searched for anew. Ages of attacks and flames come from sightings that remember when something
 * was first seen active, so they are as exact as the looks are frequent. With a lag, `Watch`
 * queues glimpses, and `Look` answers from the oldest, with the rider moved on by the keys held
 * since; with an empty queue it answers from the present.
 */
#include "playtest/autoplay/eyes.h"

#include "enemies_ai/boss/golem.h"
#include "enemies_ai/captives/captive.h"
#include "enemies_ai/captives/captive_movement.h"
#include "enemies_ai/enemies/ambusher.h"
#include "enemies_ai/enemies/bullet.h"
#include "enemies_ai/enemies/chaser.h"
#include "enemies_ai/enemies/flower_and_eater.h"
#include "enemies_ai/enemies/runner.h"
#include "enemies_ai/enemies/shooter.h"
#include "enemies_ai/enemies/tentacle_enemy.h"
#include "game_state/game_data.h"
#include "level_play/blocks/block.h"
#include "level_play/blocks/switches.h"
#include "level_play/blocks/thorns.h"
#include "level_play/bombs/bomb.h"
#include "level_play/bombs/throw_bomb.h"
#include "level_play/bonuses/bonus.h"
#include "level_play/field/chest.h"
#include "level_play/field/level_controller.h"
#include "level_play/field/level_exit.h"
#include "level_play/player/character_control.h"
#include "level_play/player/movement.h"
#include "level_play/player/player_health.h"

namespace ember::autoplay {
namespace {

constexpr float kNoticeDistance = 12;
constexpr float kRainFallTime = 1;
constexpr float kTouchDistance = 0.55f;
constexpr float kBiteWindUp = 0.5f;  // A flower or an eater rears up for as long.

constexpr float kTentacleWarningShare = 0.3f;
constexpr float kLurkerReachShare = 1.9f;

float InCells(float worldUnits) { return worldUnits / Consts::Step; }

template <class Landmark>
void AddLandmarks(std::vector<Prize>& prizes, Prize::Kind kind) {
  for (const Ref<Landmark>& found : FindAllOfType<Landmark>()) {
    prizes.push_back({kind, found->Object(), CellOf(found->Position())});
  }
}

// A landmark is spent once its object is gone, its switch is pressed or its chest is open. An exit
// has neither of the last two, so it counts for as long as it exists.
bool IsSpent(const Prize& landmark) {
  if (!landmark.object) return true;
  if (const auto floorSwitch = landmark.object->Get<buton>()) return floorSwitch->buton_pressed;
  const auto chest = landmark.object->Get<Chest>();
  return chest && chest->Opened;
}

// Its own cell, or the one before it while something there holds it up.
Cell WhereCaptiveNeedsHelp(const GameObject& captive, const Field& field) {
  const Cell cell = CellOf(captive.Position());
  const MovementController& mover = *captive.Get<MovementController>();
  const Cell ahead = cell + WayOf(mover.Direction());
  const bool heldUp = field.IsBreakable(ahead) || field.HasThorns(ahead);
  // Naming the blocked cell as the prize's place makes the route end on the obstacle, so that it
  // gets bombed. This reads the ground, which must be filled in before.
  return mover.CanStartMovement && !mover.IsMoving() && heldUp ? ahead : cell;
}

bool HasTentaclesOut(const static_enemy2& lurker) {
  return std::ranges::any_of(FindAllOfType<TentacleControl>(),
                             [&](const auto& one) { return one->Owner.Get() == &lurker; });
}

// Whether one of its bombs just ahead keeps the rider from going that way.
bool IsHeldUp(const Field& field, Vec2 place, Cell way) {
  constexpr float kNearest = 0.51f;
  return std::ranges::any_of(field.bombs, [&](const Bomb& bomb) {
    const Vec2 offset = Vec2{bomb.cell} - place;
    const float ahead = glm::dot(offset, Vec2{way});
    // The bomb must lie more ahead than aside. For a rider at (2, 3) going (1, 0), a bomb at (3,
    // 3) is 1 ahead and 0 aside and holds it up; one at (3, 4) is 1 aside as well and does not.
    return ahead > kNearest && ahead <= 1 && glm::length(offset - ahead * Vec2{way}) < ahead;
  });
}

}  // namespace

Eyes::Eyes(const Style& style)
    : _lag(style.lag),
      _readsPaths(style.foreseesWalks),
      _walls({levelController::Width(), levelController::Height()}, Ground::Open, Ground::Wall),
      _thorns(FindAllOfType<dangerblock>()) {
  for (const Ref<GameObject>& wall : FindAllWithTag(Tags::LET)) {
    // Gates are kept out of the fixed walls because their colliders can be off, which is checked
    // at each look.
    if (wall->Get<lift_block>()) {
      _gates.push_back(wall);
    } else {
      _walls.At(CellOf(wall->Position())) = Ground::Wall;
    }
  }
  AddLandmarks<LevelExit>(_landmarks, Prize::Kind::Exit);
  AddLandmarks<buton>(_landmarks, Prize::Kind::Switch);
  AddLandmarks<Chest>(_landmarks, Prize::Kind::Chest);
}

Field Eyes::See(const CharacterControl& player) {
  // Sightings of objects that are gone are dropped, or the list would grow for the whole level.
  std::erase_if(_sightings, [](const Sighting& sighting) { return !sighting.object; });
  Field field;
  field.rider = {
      .place = PlaceOf(player.Position()),
      .cell = CellOf(player.Position()),
      .speed = InCells(RidingSpeed(player.CurrentMountSpeed())),
      .bombs = player.CurrentBombs(),
      .fire = player.TotalBombSize(),
      .fuse = player.Get<ThrowBomb>()->BombPref.Peek<BombExplosion>()->ExplosionInterval};
  // The order matters: the ground is replaced as a whole before bombs are marked on it, foes are
  // measured from the rider's place set above, and captives look at the finished ground.
  SeeGround(field);
  SeeBombs(field);
  SeeFoes(field);
  SeePrizes(field);
  return field;
}

void Eyes::Watch(const CharacterControl& player, Cell held) {
  // Without a lag the queue stays empty, and that is what makes the other methods use the present.
  if (_lag <= 0) return;
  _glimpses.push_back({Time::Now(), See(player), player.health->GetCurrentHealth(), held});
  // The front becomes the newest glimpse that is at least as old as the lag. With a lag of 0.25 at
  // 10.00, glimpses from 9.70, 9.74 and 9.76 lose the first, as 9.74 is old enough and 9.76 is
  // not. One glimpse is kept in any case, so at the start the front may be younger.
  const float seen = Time::Now() - _lag;
  while (_glimpses.size() > 1 && _glimpses[1].at <= seen) _glimpses.pop_front();
}

Vec2 Eyes::RiderPlace(const CharacterControl& player) const {
  return _glimpses.empty() ? PlaceOf(player.Position()) : Reckon();
}

Field Eyes::Look(const CharacterControl& player) {
  if (_glimpses.empty()) {
    Field field = See(player);
    if (!_readsPaths) LearnFromBlows(field, player.health->GetCurrentHealth());
    return field;
  }
  Field field = SeeLate(_glimpses.back().field);
  // The hearts come from the same old glimpse as the foes, so a blow is matched with where they
  // stood when it fell.
  if (!_readsPaths) LearnFromBlows(field, _glimpses.front().hearts);
  return field;
}

// Whoever cannot tell where walkers are bound learns how far each kind strikes by being struck.
void Eyes::LearnFromBlows(Field& field, int hearts) {
  constexpr float kFeltFrom = 0.5f;  // Beyond its reach, for a blow just taken.
  // Only a drop since the last look is a blow. `_hearts` starts at 0, so the first look cannot be
  // taken for one.
  const bool struck = hearts < std::exchange(_hearts, hearts);
  for (Foe& foe : field.foes) {
    const std::pair felt{foe.kind, foe.reach};
    const bool near = glm::distance(foe.place, field.rider.place) < foe.reach + kFeltFrom;
    // A blow does not tell who struck, so each foe near enough is learnt. With a reach of 1 that
    // means closer than 1.5 cells. The lesson holds for others of the same kind and reach, for as
    // long as these eyes exist.
    if (struck && near && std::ranges::count(_feltReaches, felt) == 0) _feltReaches.push_back(felt);
    foe.reachKnown = std::ranges::count(_feltReaches, felt) > 0;
  }
}

// All is seen as it was a while ago. What it did itself since, it knows: where its keys have
// taken the rider, unless something unseen stopped it, and the bombs that it has laid.
Field Eyes::SeeLate(const Field& now) const {
  Field field = _glimpses.front().field;
  field.rider.place = Reckon();
  field.rider.cell = CellAt(field.rider.place);
  field.rider.bombs = now.rider.bombs;
  field.rider.fire = now.rider.fire;
  for (const Bomb& bomb : now.bombs) {
    // A bomb in both pictures keeps its older fuse; one that has appeared since is added with its
    // present fuse, and its cell is marked so that ground and bombs agree.
    if (std::ranges::count(field.bombs, bomb.cell, &Bomb::cell) > 0) continue;
    field.bombs.push_back(bomb);
    field.ground.At(bomb.cell) = Ground::Bomb;
  }
  return field;
}

Vec2 Eyes::Reckon() const {
  const Field& seen = _glimpses.front().field;
  Vec2 place = seen.rider.place;
  // Each key counts from its glimpse to the next, so the last glimpse adds no movement yet. At 4
  // cells a second, a key held for 0.1 s moves the rider 0.4 of a cell. The queue must not be
  // empty, which both callers check.
  for (size_t i = 0; i + 1 < _glimpses.size(); ++i) {
    const Cell way = _glimpses[i].held;
    if (way == Cell{0} || IsHeldUp(_glimpses[i].field, place, way)) continue;
    const Cell from = CellAt(place);
    place += Vec2{way} * seen.rider.speed * (_glimpses[i + 1].at - _glimpses[i].at);
    // A wall or a block ahead stops it in the middle of its cell.
    const Ground ahead = seen.ground[from + way];
    const Vec2 middle{from};
    // With a wall to the right of cell (3, 5), a place of x = 3.2 goes back to 3, while x = 2.8
    // stands, as the middle is not passed yet. The other coordinate is left alone.
    if (ahead != Ground::Open && ahead != Ground::Bomb && glm::dot(place - middle, Vec2{way}) > 0)
      place = way.x != 0 ? Vec2{middle.x, place.y} : Vec2{place.x, middle.y};
  }
  return place;
}

float Eyes::SinceBegan(GameObject& object, bool active) {
  auto seen = std::ranges::find(_sightings, Ref<GameObject>(object), &Sighting::object);
  if (seen == _sightings.end()) seen = _sightings.insert(seen, {object});
  // Only the change from idle to active sets the start, and the end of the activity leaves it. An
  // attack seen from 20.0 to 20.6 is thus 1.5 s old at 21.5. Something never seen active gives a
  // huge age. There is one record for each object, so an object must be asked about with one kind
  // of activity.
  if (!std::exchange(seen->active, active) && active) seen->began = Time::Now();
  return Time::Now() - seen->began;
}

void Eyes::SeeGround(Field& field) {
  field.ground = _walls;
  for (const Ref<GameObject>& gate : _gates) {
    if (gate->Get<Collider>()->Enabled()) field.ground.At(CellOf(gate->Position())) = Ground::Wall;
  }
  for (const Ref<GameObject>& block : FindAllWithTag(Tags::BLOCK_DESTRUCTABLE)) {
    // A block whose collider is off no longer stands in the way, so its cell stays open.
    if (!block->Get<Collider>()->Enabled()) continue;
    const Cell cell = CellOf(block->Position());
    const auto tnt = block->Get<BlockTNT>();
    field.ground.At(cell) = tnt ? Ground::Tnt : Ground::Block;
    if (tnt) field.tntFire = tnt->ExplosionSize;
    if (const auto box = block->Get<box_destroy>(); box && box->bonus_block)
      field.prizes.push_back({Prize::Kind::BonusBlock, block, cell});
  }
  field.thornsIn = {field.Size(), kNever};
  for (const Ref<dangerblock>& thorns : _thorns) {
    // The wait is counted from when the thorns were seen to stop being ready. With an interval of
    // 3 s and 1 s to grow, 1.5 s later there are 2.5 s left. Thorns first seen while down get the
    // full wait, however long they have been so.
    const float left =
        thorns->interval + thorns->GrowTime - SinceBegan(thorns->Object(), !thorns->ready);
    field.thornsIn.At(CellOf(thorns->Position())) = thorns->ready ? 0 : std::max(left, 0.0f);
  }
}

void Eyes::SeeBombs(Field& field) {
  for (const Ref<GameObject>& object : FindAllWithTag(Tags::BOMB)) {
    const Cell cell = CellOf(object->Position());
    field.ground.At(cell) = Ground::Bomb;
    if (const auto bomb = object->Get<BombExplosion>()) {
      // A bomb with no start time yet has its whole fuse left. One laid at 10 with a fuse of 3 s
      // has 1.8 s left at 11.2.
      const float burnt = bomb->InstTime > 0 ? Time::Now() - bomb->InstTime : 0;
      field.bombs.push_back({cell, bomb->ExplosionSize, bomb->ExplosionInterval - burnt});
    }
  }
  if (GameData::Multiplayer()) {
    for (const auto& rain : FindAllOfType<ApocalypseBombExplosion>()) {
      // The fuse of these is timed from the first sight of them and includes the fall. Their cells
      // are not marked as bombs on the ground.
      const float fuse = kRainFallTime + rain->ExplosionInterval - SinceBegan(rain->Object(), true);
      field.bombs.push_back({CellOf(rain->Position()), rain->ExplosionSize, fuse});
    }
  }
  for (const Ref<GameObject>& fire : FindAllWithTag(Tags::FIRE)) {
    field.flames.push_back({CellOf(fire->Position()), SinceBegan(*fire, true)});
  }
}

void Eyes::SeeFoes(Field& field) {
  for (const Ref<GameObject>& object : FindAllWithTag(Tags::ENEMY)) {
    const Foe near{.place = PlaceOf(object->Position())};
    const auto enemy = object->Get<BaseEnemy>();
    if (!enemy || enemy->IsDead() || glm::distance(near.place, field.rider.place) > kNoticeDistance)
      continue;
    const bool walks{object->Get<EnemyMovementControl>()};
    if (const auto foe = walks ? SeeWalker(*object, near) : SeeStander(*object, near))
      field.foes.push_back(*foe);
  }
  // Bullets are searched for only if a shooter is near or some were flying at the last look, so
  // those whose shooter has died are followed until none is left.
  if (!std::ranges::count(field.foes, Foe::Kind::Shooter, &Foe::kind) && !_bulletsInFlight) return;
  for (const Ref<bulet>& bullet : FindAllOfType<bulet>()) {
    if (bullet->boom) continue;
    field.bullets.push_back(
        {PlaceOf(bullet->Position()), WayAlong(PlaceOf({bullet->dir, 0})), InCells(bullet->speed)});
  }
  _bulletsInFlight = !field.bullets.empty();
}

std::optional<Foe> Eyes::SeeWalker(GameObject& object, Foe foe) {
  const EnemyMovementControl& mover = *object.Get<EnemyMovementControl>();
  // A heading equal to its own place means that it stands still or that its target is not to be
  // known.
  foe.heading = mover.CanMove() && _readsPaths ? PlaceOf(mover.TargetPos) : foe.place;
  foe.facing = WayOf(mover.Direction);
  foe.speed = InCells(mover.Speed);
  if (const auto biter = object.Get<enemy_0>()) {
    foe.reach = InCells(biter->dist);
    foe.sinceAttack = SinceBegan(object, biter->IsRoutineRunning("Attacking"));
    foe.windUp = kBiteWindUp;
  } else if (const auto chaser = object.Get<enemy_1>()) {
    foe.kind = Foe::Kind::Chaser;
    foe.reach = InCells(chaser->dist_attack);
  } else if (const auto runner = object.Get<enemy_runner>()) {
    using enum enemy_runner::RunnerState;
    foe.kind = Foe::Kind::Runner;
    foe.reach = kTouchDistance;
    foe.speed = InCells(runner->speed);
    foe.attackSpeed = InCells(runner->speed_attack);
    foe.charging = runner->CurrState == PrepareForCharge || runner->CurrState == Charge;
    foe.stunned = runner->CurrState == Stunned;
    foe.sinceAttack = SinceBegan(object, runner->IsRoutineRunning("AgroDelay"));
    foe.windUp = runner->AgroTime;
  } else if (const auto golem = object.Get<biggolem>()) {
    foe.kind = Foe::Kind::Golem;
    foe.sinceAttack = SinceBegan(object, golem->golemAnimation->State() == GolemLook::Attacking);
    foe.windUp = kGolemSwingTime;
    foe.period = golem->attackCooldown;
  } else {
    return std::nullopt;
  }
  return foe;
}

std::optional<Foe> Eyes::SeeStander(GameObject& object, Foe foe) {
  if (const auto shooter = object.Get<shooting_enemy>()) {
    const bool shooting = shooter->IsRoutineRunning("Shoot");
    foe.kind = Foe::Kind::Shooter;
    foe.facing = WayOf(shooter->Direction);
    // The speed is read from the bullet that it would fire, so it is known before any shot.
    foe.attackSpeed = InCells(shooter->bullet.Peek<bulet>()->speed);
    foe.windUp = shooter->AnimAttackLength;
    foe.period = foe.windUp + shooter->AttackInterval;
    // Asked even when it is not shooting, so that the next start is noticed. With a wind-up of 0.5
    // s and an interval of 2 s the period is 2.5 s, and 6 s of shooting is 1 s into the third
    // shot.
    const float since = SinceBegan(object, shooting);
    // One shot can follow another with no pause to be seen.
    foe.sinceAttack = shooting ? std::fmod(since, foe.period) : kNever;
  } else if (const auto ambusher = object.Get<static_enemy>()) {
    foe.kind = Foe::Kind::Ambusher;
    foe.reach = InCells(ambusher->dist);
    foe.alertDistance = InCells(ambusher->distan_ready);
    foe.sinceAttack = SinceBegan(object, ambusher->attack_radius->ActiveSelf());
    foe.period = ambusher->interval;
  } else if (const auto lurker = object.Get<static_enemy2>()) {
    foe.kind = Foe::Kind::Lurker;
    // Rounded down to whole cells: 2.7 becomes 2.
    foe.reach = std::floor(InCells(lurker->dist));
    foe.alertDistance = InCells(kLurkerReachShare * lurker->dist);
    foe.sinceAttack = SinceBegan(object, HasTentaclesOut(*lurker));
    foe.windUp = kTentacleWarningShare * lurker->Tentacle.Peek<TentacleControl>()->AnimAttackLength;
    foe.period = lurker->interval;
  } else {
    return std::nullopt;
  }
  return foe;
}

void Eyes::SeePrizes(Field& field) const {
  // Landmarks join the bonus blocks that were added with the ground. Bonuses and captives are
  // looked up afresh below, as they come, go and move.
  std::ranges::remove_copy_if(_landmarks, std::back_inserter(field.prizes), IsSpent);
  for (const Ref<GameObject>& bonus : FindAllWithTag(Tags::BONUS)) {
    if (!bonus->Get<BaseBonus>()->pickedUp)
      field.prizes.push_back({Prize::Kind::Bonus, bonus, CellOf(bonus->Position())});
  }
  for (const Ref<GameObject>& captive : FindAllWithTag(Tags::CAPTIVE)) {
    if (!captive->Get<Captive>()->IsDead())
      field.prizes.push_back(
          {Prize::Kind::Captive, captive, WhereCaptiveNeedsHelp(*captive, field)});
  }
}

}  // namespace ember::autoplay
