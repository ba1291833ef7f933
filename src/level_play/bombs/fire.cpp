#include "level_play/bombs/fire.h"

#include <array>

#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "level_play/blocks/block.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_health.h"
#include "level_play/player/player_net_control.h"
#include "level_play/roles.h"

namespace ember {
namespace {

constexpr std::array kFireDirections{ViewDirection::Up, ViewDirection::Down, ViewDirection::Left,
                                     ViewDirection::Right};

int CellsBetween(const Vec3& a, const Vec3& b) {
  return RoundToInt(Distance2D(a, b) / Consts::Step);
}

}  // namespace

std::vector<Vec3> CheckObstacles::GetPositions() const {
  const Vec3 own = ExtUtils::SnapToGrid(Position());
  std::vector<Vec3> cells{own};
  for (const ViewDirection direction : kFireDirections) {
    const Vec3 step = ExtUtils::DirToVector(direction) * Consts::Step;
    const auto hit = Physics::RaycastFirst(
        Vec2{own}, Vec2{step}, [this](Collider& collider) { return StopsFire(collider.Object()); });
    const Ref<GameObject> obstacle = hit ? Ref<GameObject>(hit->collider->Object()) : nullptr;
    if (!obstacle) continue;
    const int reach = CellsBetween(own, ExtUtils::SnapToGrid(obstacle->Position())) -
                      (obstacle->HasTag(Tags::LET) ? 1 : 0);
    for (int i = 1; i <= reach; ++i) {
      cells.push_back(ExtUtils::SnapToGrid(own + step * static_cast<float>(i)));
    }
  }
  return cells;
}

std::vector<Vec3> CheckObstacles::GetPositionsWithin(int size) const {
  std::vector<Vec3> cells = GetPositions();
  const Vec3 own = cells.front();
  std::erase_if(cells,
                [&](const Vec3& cell) { return CellsBetween(own, cell) > std::max(size, 0); });
  return cells;
}

Ref<GameObject> CheckObstacles::GetFirstObstacle(const std::vector<RayHit>& hits) const {
  for (const RayHit& hit : hits) {
    if (StopsFire(hit.collider->Object())) return hit.collider->Object();
  }
  return nullptr;
}

// Nothing on its own cell counts: two bombs can share one, and must not smother each other.
bool CheckObstacles::StopsFire(const GameObject& object) const {
  const bool stopping = object.HasTag(Tags::BLOCK_DESTRUCTABLE) || object.HasTag(Tags::LET) ||
                        object.HasTag(Tags::BOMB);
  return stopping &&
         ExtUtils::FromVectorToInt(object.Position()) != ExtUtils::FromVectorToInt(Position());
}

void CheckObstacles::SpreadFire(const Template& fire, int size, bool forced,
                                Ref<CharacterControl> thrower) const {
  std::vector<Vec3> cells = GetPositionsWithin(size);
  if (forced) cells.erase(cells.begin());
  for (const Vec3& cell : cells) {
    // At its own row's depth, so that it burns between the walls instead of over or behind them.
    const Vec3 position{Vec2{cell}, ExtUtils::GetObjectZ(cell.y)};
    Instantiate(fire, position).Get<FireLine>()->CharWhoThrowBomb = thrower;
  }
}

Routine FireLine::Burn() {
  co_await Seconds{_damageDealingTime};
  _detect = false;
  co_await Seconds{ExplosionTime};
  Destroy(Object());
}

void FireLine::OnTriggerEnter(Collider& other) {
  if (!_detect || FakeExplosion || other.Object().HasTag(Tags::POINT)) return;
  const Ref<Damageable> target = other.Get<Damageable>();
  if (!target || target.As<IFireproof>()) return;
  if (CurrentPlayMode() == PlayMode::WithPlayers) return HitOnline(*target);
  target->Damage(1, ThrowerId());
}

// Each device decides the hits on its own player, and burns everything else in its own name.
void FireLine::HitOnline(Damageable& target) const {
  if (target.Object().HasTag(Tags::CHARACTER)) {
    const Ref<PlayerNetControl> victim = target.Get<PlayerNetControl>();
    // A rider out of play takes no hit, and the others must hear of none.
    if (!victim->IsLocal() || victim->Get<PlayerHealth>()->Immortal) return;
    target.Damage(1, ThrowerId());
    return victim->SendDmgToPlayerMsg(ThrowerId());
  }
  const int localId = Use<MatchLink>().LocalId();
  target.Damage(1, localId);
  // A second hit from the thrower's device alone: a tougher bonus block then breaks only there.
  const Ref<box_destroy> block = target.Get<box_destroy>();
  if (block && block->bonus_block && ThrowersCard() == localId) target.Damage(1, localId);
}

int FireLine::ThrowersCard() const {
  return CharWhoThrowBomb ? CharWhoThrowBomb->Get<PlayerNetControl>()->ID : OTHER_DAMAGE_SOURCE_ID;
}

// A bomb left behind by a rider who has fallen since burns in nobody's name, and earns no kill.
int FireLine::ThrowerId() const {
  return CharWhoThrowBomb && !CharWhoThrowBomb->IsDead() ? ThrowersCard() : OTHER_DAMAGE_SOURCE_ID;
}

}  // namespace ember
