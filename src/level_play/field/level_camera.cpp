#include "level_play/field/level_camera.h"

#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "level_play/player/movement.h"
#include "level_play/player/player_spawn.h"
#include "platform/graphics/camera.h"

namespace ember {
namespace {

constexpr float kSpeedSmoothing = 4;  // How much faster than the camera its idea of speed follows.
constexpr Vec2 kShakeRates{71, 53};   // Radians a second; unrelated, so the path never repeats.

}  // namespace

void camer_move::Start() {
  if (!GameData::Multiplayer()) return;
  for (const Ref<GameObject>& spawn : FindAllWithTag(Tags::PLAYER_SPAWN)) {
    if (spawn->Get<InstantiatePlayers>()->SpawnID == Use<MatchLink>().LocalId()) {
      MoveOver(Vec2{spawn->Position()});
    }
  }
}

void camer_move::LateUpdate() {
  if (!_character) {
    const Ref<GameObject> local = LocalCharacter();
    if (!local) return;
    _character = local->Get<CharacterMovementControl>();
  }
  const float share = Time::Delta() * smoothrate;
  _currSpeed = Lerp(_currSpeed, _character->Velocity, share * kSpeedSmoothing);
  const Vec3 ahead =
      ExtUtils::DirToVector(_character->SpriteDirection) * Offset * std::sqrt(_currSpeed);
  // Following where it is drawn keeps the character steady on displays faster than the physics.
  const Vec3 aim = _character->Object().DrawnLocalPosition() + ahead;
  MoveOver(Lerp(Vec2{Position()}, Vec2{aim}, share));
}

void CameraShake::Kick(const Vec3& source, float strength) {
  const Ref<Camera> camera = Camera::Main();
  const Ref<CameraShake> shake = camera ? camera->Get<CameraShake>() : nullptr;
  if (!shake) return;
  const float felt = Lerp(strength, 0.0f, Distance2D(source, shake->Position()) / shake->range);
  if (felt <= shake->Amplitude()) return;
  shake->_strength = felt;
  shake->_age = 0;
}

void CameraShake::LateUpdate() {
  _age += Time::Delta();
  const Vec2 phase = kShakeRates * _age;
  Object().pose.offset = Vec2{std::sin(phase.x), std::cos(phase.y)} * Amplitude();
}

}  // namespace ember
