/*
 * Moves test bodies by the stick and puts out fire at a wall. One body is shifted directly and
 * changes its sprite, while the other is given a velocity.
 */
#include "level_play/prototypes/free_movers.h"

#include "game_state/tags.h"
#include "platform/input/input.h"

namespace ember {

void character_controller::Start() {
  rb = Get<RigidBody>();
  sprite = Get<SpriteRenderer>();
}

void character_controller::FixedUpdate() {
  const Input& input = Use<Input>();
  const float h = input.Axis(Controls::kHorizontal);
  const float v = input.Axis(Controls::kVertical);
  // Each way needs its own axis to be strictly the larger one.
  if (h > kDeadZone && h > v) {
    Move({1, 0}, kRight);
  } else if (h < -kDeadZone && h < v) {
    Move({-1, 0}, kLeft);
  }
  // Checked apart from the horizontal pair, and with signed values: h 0.8 and v -0.7 move right,
  // then down, leaving the down sprite. With h and v both 0.8, neither pair moves.
  if (v > kDeadZone && h < v) {
    Move({0, 1}, kUp);
  } else if (v < -kDeadZone && h > v) {
    Move({0, -1}, kDown);
  }
}

void character_controller::Move(Vec2 direction, Facing facing) {
  SetPosition(Position() + Vec3{direction * speed * Time::Delta(), 0});
  if (sprite) sprite->sprite = sprites[facing];
}

void player_test::Update() {
  const Input& input = Use<Input>();
  h = input.Axis(Controls::kHorizontal);
  v = input.Axis(Controls::kVertical);
  if (!rigidBody) return;
  const Vec2 velocity = Vec2{h, v} * speed * Time::Delta();
  // Either axis past 0.2 applies both: h 0.5 and v 0.1 keep the slight upward part.
  if (std::abs(h) > kDeadZone) rigidBody->velocity = velocity;
  if (std::abs(v) > kDeadZone) rigidBody->velocity = velocity;
}

void let::OnTriggerEnter(Collider& other) {
  // The fire is destroyed, not the wall.
  if (other.Object().HasTag(Tags::FIRE)) Destroy(other.Object());
}

}  // namespace ember
