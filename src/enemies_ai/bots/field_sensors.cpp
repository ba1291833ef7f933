/*
 * Gives a bot its view of the field: paths over the shared grid, bombs that threaten it, bonuses
 * within reach, and free neighbouring cells. Two of the sensors run routines that rebuild their
 * lists of tagged objects at a short interval, and their queries then work on those lists. Since
 * an object can vanish between two looks, the queries check the entries again before using them.
 * Path and cell queries go to the navigation grid, which must exist by then.
 */
#include "enemies_ai/bots/field_sensors.h"

#include "game_state/tags.h"
#include "level_play/navigation/environment.h"
#include "level_play/navigation/navigation.h"

namespace ember {
namespace {

constexpr float kLookInterval = 0.1f;
constexpr float kLineHalfWidth = 0.9f * Consts::Step;
constexpr float kParkingRadius = 10;

// A bonus near `FarFarAway` is treated as parked out of play, even if it was never picked up.
bool LiesOnField(const Ref<BaseBonus>& bonus) {
  return bonus && !bonus->pickedUp &&
         glm::distance(bonus->Position(), Consts::FarFarAway) > kParkingRadius;
}

template <class T>
std::vector<Ref<T>> ComponentsOfTagged(std::string_view tag) {
  std::vector<Ref<T>> found;
  for (const Ref<GameObject>& object : FindAllWithTag(tag)) found.push_back(object->Get<T>());
  return found;
}

}  // namespace

const Grid& BotMemoryControl::GetMergedGrid() {
  return Navigation::Instance()->SharedEnv()->MergedGrid();
}

std::vector<Vec3> BotMemoryControl::PathTo(const Vec3& goal) const {
  return Navigation::FindPath(GetMergedGrid(), Position(), goal);
}

bool FirelineSensor::OnFireline() const {
  Environment2D& environment = *Navigation::Instance()->SharedEnv();
  return environment[NavLayers::kBombs]->At(Position()) > 0;
}

// With no threatening bomb this is true, as `all_of` holds for an empty list.
bool FirelineSensor::CanLeaveFireline(float mySpeed) const {
  return std::ranges::all_of(GetBombsExplosions(), [mySpeed](const Ref<BombExplosion>& bomb) {
    return TimeBeforeExplosionHitsMe(*bomb) * mySpeed > Consts::Step / 2;
  });
}

bool FirelineSensor::Threatens(Ref<BombExplosion> bomb) const {
  return bomb && OnLineWithBomb(bomb->Position()) && CloseEnough(*bomb);
}

// Sharing a row or column of cells is enough. Otherwise the smaller of the two offsets decides: 3
// steps by 0.8 is on the line, while 3 by 1 is not, as the limit is 0.9.
bool FirelineSensor::OnLineWithBomb(const Vec3& bombPos) const {
  const WorldCell cells =
      ExtUtils::FromVectorToInt(bombPos) - ExtUtils::FromVectorToInt(Position());
  const Vec3 offset = glm::abs(bombPos - Position());
  return cells.x == 0 || cells.y == 0 || std::min(offset.x, offset.y) <= kLineHalfWidth;
}

// Measured in a straight line with one step to spare: a size of 2 reaches 3 steps.
bool FirelineSensor::CloseEnough(const BombExplosion& bomb) const {
  return glm::distance(bomb.Position(), Position()) <=
         static_cast<float>(bomb.ExplosionSize + 1) * Consts::Step;
}

std::vector<Ref<BombExplosion>> FirelineSensor::GetBombsExplosions() const {
  std::vector<Ref<BombExplosion>> bombs = NearestFirst(Bombs, Position());
  std::erase_if(bombs, [this](const Ref<BombExplosion>& bomb) { return !Threatens(bomb); });
  return bombs;
}

Ref<GameObject> FirelineSensor::GetBomb() const {
  const std::vector<Ref<BombExplosion>> bombs = GetBombsExplosions();
  if (bombs.empty()) return nullptr;
  return bombs.front()->Object();
}

float FirelineSensor::TimeBeforeExplosionHitsMe(const BombExplosion& bomb) {
  return Time::Now() - bomb.InstTime;
}

Routine FirelineSensor::Watch() {
  while (true) {
    Bombs = ComponentsOfTagged<BombExplosion>(Tags::BOMB);
    co_await Seconds{kLookInterval};
  }
}

// Nearest is by straight distance, not by length of path. Going through them in that order means
// that paths are searched only until the first one that exists. The bonus is tested again because
// it may have been taken since the last look.
std::optional<Vec3> BonusSensor::NearestReachable() const {
  for (const Ref<BaseBonus>& bonus : NearestFirst(Bonuses, Position())) {
    if (LiesOnField(bonus) && !Get<BotMemoryControl>()->PathTo(bonus->Position()).empty()) {
      return bonus->Position();
    }
  }
  return std::nullopt;
}

Routine BonusSensor::Watch() {
  while (true) {
    Bonuses = ComponentsOfTagged<BaseBonus>(Tags::BONUS);
    std::erase_if(Bonuses, std::not_fn(LiesOnField));
    co_await Seconds{kLookInterval};
  }
}

std::vector<Vec3> BlockingSensor::FindFreeFacesAroundPos(const Vec3& pos) const {
  const Grid& grid = BotMemoryControl::GetMergedGrid();
  std::vector<Vec3> free;
  for (const Vec3& face : Faces) {
    const Vec3 neighbour = pos + face * Consts::Step;
    const NavigationCell cell = ExtUtils::PosToNavigationGrid(neighbour);
    // The bounds test has to come first, since a neighbour of a border cell can lie outside the
    // grid.
    if (grid.Contains(cell) && grid.At(cell).penalty < Node::MAX_PENALTY) free.push_back(neighbour);
  }
  return free;
}

// A cell in reach of two bombs is listed twice.
std::vector<Vec3> BlockingSensor::GetFirelines() const {
  std::vector<Vec3> cells;
  for (const Ref<BombExplosion>& bomb : Get<FirelineSensor>()->Bombs) {
    if (bomb) std::ranges::copy(bomb->GetFirelines(), std::back_inserter(cells));
  }
  return cells;
}

}  // namespace ember
