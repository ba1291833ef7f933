#pragma once

#include "platform/core/core.h"

namespace ember {

class CharacterMovementControl;

// Follows the local player, looking the farther ahead the faster they ride.
class camer_move final : public Component {
 public:
  float Offset = 0;         // The look-ahead at a speed of 1.
  float smoothrate = 0.5f;  // The share of the way to its aim that it covers in a second.

 private:
  void Start() override;
  void LateUpdate() override;

  void MoveOver(Vec2 point) { SetPosition({point, Position().z}); }

  Ref<CharacterMovementControl> _character;
  float _currSpeed = 0;
};

// Lets the view tremble, without moving the camera itself.
class CameraShake final : public Component {
 public:
  // By up to `strength` art units, the less the farther from the view `source` is.
  static void Kick(const Vec3& source, float strength);

  float duration = 0.3f;
  float range = 10;

 private:
  void LateUpdate() override;

  float Amplitude() const { return Lerp(_strength, 0.0f, _age / duration); }

  float _strength = 0;
  float _age = 0;
};

// On an effect: shakes the view when it appears.
class ShakesCamera final : public Component {
 public:
  explicit ShakesCamera(float strength) : _strength(strength) {}

 private:
  void OnCreate() override { CameraShake::Kick(Position(), _strength); }

  float _strength;
};

}  // namespace ember
