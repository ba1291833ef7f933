/*
 * Small components that move an object or probe what lies around it, and one that passes on named
 * actions. The probes record contacts in their trigger callbacks, as counts or flags, and some
 * turn them into an answer in a later update, so that answer can lag behind the contact. Positions
 * and distances are handled in the plane.
 */
#include "enemies_ai/prototypes/early_enemies.h"

#include "game_state/saved/scrambled_prefs.h"
#include "game_state/tags.h"

namespace ember {
namespace {

bool IsObstacle(const GameObject& object) {
  return object.HasTag(Tags::LET) || object.HasTag(Tags::BLOCK_DESTRUCTABLE);
}

Vec2 Flat(const Vec3& position) { return {position.x, position.y}; }

}  // namespace

void move::Update() {
  SetPosition({MoveTowards(Flat(Position()), kGoal, speed * Time::Delta()), 0});
}

void test_bulet::Update() {
  const float angle = Radians(Object().Rotation());
  // Turns dir by the object's rotation: (1, 0) at 90 degrees becomes (0, 1).
  const Vec2 along{dir.x * std::cos(angle) - dir.y * std::sin(angle),
                   dir.x * std::sin(angle) + dir.y * std::cos(angle)};
  SetPosition(Position() + Vec3{along * Time::Delta() * speed, 0});
}

void test_bulet::OnTriggerEnter(Collider& other) {
  const GameObject& object = other.Object();
  if (object.HasTag(Tags::CHARACTER)) {
    ScrambledPrefs::SetInt(kShootEnemyKey, 1);
    Destroy(Object());
  } else if (IsObstacle(object)) {
    ScrambledPrefs::SetInt(kShootEnemyKey, 0);
    Destroy(Object());
  }
}

// Entering adds 1 and leaving takes 1 away, so after leaving one of two obstacles the way still
// counts as blocked.
void runner_trigger::Count(const Collider& other, int change) {
  if (other.Object().HasTag(Tags::CHARACTER)) character_collision += change;
  if (IsObstacle(other.Object())) obj_collision += change;
}

void st::FixedUpdate() {
  // A held box stops growing, but its values are still written below. With i_x at 0.2 and j_x at
  // 0.1, one edge stays put while the other moves by 0.2.
  if (!yes) {
    size_x += i_x;
    offset_x += j_x;
    size_y += i_y;
    offset_y += j_y;
  }
  if (!bc) return;
  bc->SetSize({size_x, size_y});
  bc->SetOffset({offset_x, offset_y});
}

void st::Touch(const Collider& other, bool entering) {
  if (other.Object().HasTag(Tags::CHARACTER)) attack = entering;
  if (IsObstacle(other.Object())) yes = entering;
}

void box_coll_runner::FixedUpdate() {
  // One contact is the goal. With none the box grows by 1 per step; with two or more it shrinks by
  // 1, to let go of the farther ones.
  if (collision_box != 1) {
    const float a = collision_box <= 0 ? 1.0f : -1.0f;
    if (hor) {
      x += a;
    } else {
      y += a;
    }
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) {
      box->SetSize({x, y});
      // An offset of half the length keeps the near edge at the object: an x of 3 with a dir of -1
      // gives -1.5, a box from -3 to 0.
      box->SetOffset(hor ? Vec2{static_cast<float>(dir) * x * 0.5f, 0}
                         : Vec2{0, static_cast<float>(dir) * y * 0.5f});
    }
  }
  // The player stands between the object and the obstacle.
  const Vec2 here = Flat(Position());
  // Both positions were noted on entry and are not followed afterwards.
  attack_char = coll_char && glm::distance(char_pos, here) < glm::distance(box_pos, here);
}

void box_coll_runner::OnTriggerEnter(Collider& other) {
  const GameObject& object = other.Object();
  if (IsObstacle(object)) {
    ++collision_box;
    coll_box = true;
    box_pos = Flat(object.Position());
  }
  if (object.HasTag(Tags::CHARACTER)) {
    coll_char = true;
    char_pos = Flat(object.Position());
  }
}

void box_coll_runner::OnTriggerExit(Collider& other) {
  const GameObject& object = other.Object();
  if (object.HasTag(Tags::CHARACTER)) coll_char = false;
  if (IsObstacle(object)) {
    --collision_box;
    coll_box = false;
  }
}

namespace {

// The player and captives are not on this list, so they do not make a cell count as taken.
bool Occupies(const GameObject& object) {
  for (const std::string_view tag : {Tags::ENEMY, Tags::LET_PRESSED, Tags::DANGER_BLOCK, Tags::LET,
                                     Tags::BLOCK_DESTRUCTABLE, Tags::BOMB}) {
    if (object.HasTag(tag)) return true;
  }
  return false;
}

}  // namespace

void point_trigger_golem::FixedUpdate() {
  // Fire on a cell whose block has burnt frees it until the next frame counts again.
  if (!block_dest) return;
  const Ref<Collider> own = Get<Collider>();
  if (!own) return;
  for (const Ref<Collider>& other : own->Touching()) {
    if (other && other->Object().HasTag(Tags::FIRE)) stop = false;
  }
}

void point_trigger_golem::OnTriggerEnter(Collider& other) {
  if (!Occupies(other.Object())) return;
  // Update derives stop from this count, so with two occupants the departure of one does not by
  // itself free the cell.
  ++colissionCount;
  if (other.Object().HasTag(Tags::BLOCK_DESTRUCTABLE)) block_dest = true;
}

void point_trigger_golem::OnTriggerExit(Collider& other) {
  if (Occupies(other.Object())) --colissionCount;
  if (other.Object().HasTag(Tags::FIRE) && block_dest) stop = false;
}

void ActionEventManager::PerformAction(std::string action) {
  // The arguments are built only when somebody listens.
  if (ActionPerformed.HasSubscribers()) {
    ActionPerformed.Raise(*this, ActionPerformedEventArgs(std::move(action)));
  }
}

}  // namespace ember
