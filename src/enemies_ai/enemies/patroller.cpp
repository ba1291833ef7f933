/*
 * Walks an enemy to and fro between a hub and up to three end points. `PatrolRoute` measures the
 * open cells around it at the start and fills in the points, the longest trip first. `go` holds
 * the current leg: 0 heads for the hub `p_1`, and 1 to 3 head for `p_2` to `p_4`. Fire kills the
 * enemy, and touching a bomb halts it.
 */
#include "enemies_ai/enemies/patroller.h"

#include "enemies_ai/enemies/enemy_movement.h"
#include "platform/physics/physics.h"

namespace ember {
namespace {

constexpr float kArrivalDistance = 0.1f;

bool BarsPatrol(const Ref<Collider>& collider) {
  const GameObject& object = collider->Object();
  return object.HasTag(Tags::LET) || object.HasTag(Tags::BLOCK_DESTRUCTABLE) ||
         object.HasTag(Tags::DANGER_BLOCK);
}

}  // namespace

void enemy::Update() {
  if (go == 0) {
    if (!WalkTo(p_1)) return;
    // Every other visit to the hub leads to `p_2`, and the visits between to `p_3` or `p_4` at
    // random.
    go = povorot ? 1 : Random::Range(2, 4);
    povorot = !povorot;
    if (go != 1) return;
  }
  if (WalkTo(go == 1 ? p_2 : go == 2 ? p_3 : p_4)) go = 0;
}

bool enemy::WalkTo(const Vec3& point) {
  SetPosition({MoveTowards(Vec2{Position()}, Vec2{point}, speed * Time::Delta()), 0});
  return glm::distance(Position(), point) < kArrivalDistance;
}

void enemy::OnTriggerEnter(Collider& other) {
  if (other.Object().HasTag(Tags::BOMB)) speed = 0;
  if (!other.Object().HasTag(Tags::FIRE)) return;
  SetIsDead(true);
  Destroy(Object());
}

void PatrolRoute::Start() {
  const Vec3 hub = ExtUtils::Project2D(Position());
  std::vector<Vec3> trips;
  for (const ViewDirection direction : kDirections) {
    const Vec3 way = ExtUtils::DirToVector(direction) * Consts::Step;
    if (const int cells = OpenCells(way)) trips.push_back(way * static_cast<float>(cells));
  }
  // With no open side, all the end points fall on the hub.
  if (trips.empty()) trips.emplace_back(0);
  std::ranges::stable_sort(trips, std::greater{}, [](Vec3 trip) { return glm::length(trip); });

  enemy& patroller = *Get<enemy>();
  patroller.p_1 = hub;
  patroller.p_2 = hub + trips[0];
  // Missing trips repeat the last one: with trips of 4 and 2 cells, `p_3` and `p_4` both lie 2
  // cells away.
  patroller.p_3 = hub + trips[std::min<size_t>(1, trips.size() - 1)];
  patroller.p_4 = hub + trips[std::min<size_t>(2, trips.size() - 1)];
}

int PatrolRoute::OpenCells(const Vec3& way) const {
  int cells = 0;
  for (Vec3 at = Position() + way; cells < reach; at += way, ++cells) {
    // The first barred cell ends the count: with a `reach` of 5 and a wall three cells off, the
    // result is 2.
    if (std::ranges::any_of(Physics::OverlapBox(at, Vec2{Consts::Step / 2}), BarsPatrol)) break;
  }
  return cells;
}

}  // namespace ember
