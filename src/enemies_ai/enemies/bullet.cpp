/*
 * Moves a bullet along `dir` every frame until it touches a victim or an obstacle. The touch
 * starts `Explode`, which stops the bullet, waits, plays the sound and removes the object; a
 * victim is also struck. `boom` marks that the burst has begun, and keeps later touches from
 * counting.
 */
#include "enemies_ai/enemies/bullet.h"

#include "enemies_ai/enemies/enemy_animation.h"
#include "enemies_ai/enemies/victims.h"
#include "game_state/audio/temp_audio_source.h"
#include "game_state/grid/grid.h"
#include "platform/physics/collider.h"

namespace ember {

void bulet::Start() {
  Show(BulletState::bullet_start);
  SetPosition(Position() - Vec3{0, 0, 1});
  TempAudioSource::Create(create);
}

void bulet::Update() {
  // After the burst this must not overwrite `bullet_explode`.
  if (!boom) Show(BulletState::bullet_fly);
  // The bullet is turned once, on its first update, so `dir` has to be set by then.
  if (!std::exchange(_setDir, true)) {
    const auto rotation = Get<BaseRotationController>();
    if (rotation) rotation->LookAt(ExtUtils::VectorToViewDirection({dir, 0}));
  }
  SetPosition(Position() + Vec3{dir * speed * Time::Delta(), Consts::ZShift * dir.y});
}

void bulet::OnTriggerEnter(Collider& other) {
  GameObject& object = other.Object();
  const bool victim = object.HasTag(Tags::CHARACTER) || object.HasTag(Tags::CAPTIVE);
  const bool obstacle = object.HasTag(Tags::LET) || object.HasTag(Tags::BLOCK_DESTRUCTABLE);
  if (boom || !(victim || obstacle)) return;
  StartRoutine(Explode());
  if (victim) StrikeVictim(object);
}

void bulet::Show(BulletState state) {
  Get<Animator>()->SetInteger(kEnemyState, static_cast<int>(state));
}

Routine bulet::Explode() {
  boom = true;
  speed = 0;
  Show(BulletState::bullet_explode);
  Get<CircleCollider>()->SetEnabled(false);
  co_await Seconds{interval};
  TempAudioSource::Create(explosion);
  Destroy(Object());
}

}  // namespace ember
