#pragma once

#include <deque>
#include <vector>

#include "level_play/field/event_sounds.h"
#include "level_play/field/probes.h"
#include "level_play/player/slow_down.h"
#include "level_play/roles.h"

namespace ember {

class CharacterControl;

// World units a second for a mount with that many speed points, in the play mode at hand.
float RidingSpeed(int speedPoints);

// Walks a player's character over the grid: by the controls if it is the local player's, else by
// the reports of its own device.
class CharacterMovementControl final : public Component, public ISlowable {
 public:
  void SetRecievedMovement(const Vec3& position, float speed, ViewDirection direction);

  void SlowPlayer(float duration, float multiplier, float additive) {
    _slowDown.Begin(duration, multiplier, additive);
  }
  void Slow(float duration, float multiplier, float additive) override {
    SlowPlayer(duration, multiplier, additive);
  }

  // Sets `H` and `V` as if the stick were pushed that way.
  void SetJoystickMove(ViewDirection direction);
  bool IsLocalClient() const;

  // Further targets, each taken over when the one before is reached.
  void SetPath(const std::vector<Vec3>& path) { _path.assign(path.begin(), path.end()); }
  void SetMovenmentPathNew(ViewDirection direction);

  bool Freeze = false;
  float Sensivity = 0;  // The dead zone of the axes.
  Ref<pointTriger> PointUp;
  Ref<pointTriger> PointDown;
  Ref<pointTriger> PointRight;
  Ref<pointTriger> PointLeft;

  // The axes, right and up positive.
  float H = 0;
  float V = 0;
  ViewDirection CharacterDirection = ViewDirection::None;  // Last asked for.
  ViewDirection SpriteDirection = ViewDirection::None;     // Shown.
  Vec3 TargetPos{0};
  float Velocity = 0;  // Over the last physics step.

 private:
  struct Report {
    Vec3 position{0};
    float speed = 0;
    ViewDirection direction = ViewDirection::None;
  };

  void OnCreate() override;
  void Start() override;
  void FixedUpdate() override;

  void StepLocal();
  void ReadInput();
  ViewDirection AskedDirection() const;
  void Aim(ViewDirection asked);
  bool IsBlocked(ViewDirection direction) const;
  bool IsBombAhead() const;
  bool IsInputHeld() const;
  void Walk();
  void StepReplay();
  void Face();
  Routine SendReports();

  Ref<CharacterControl> _charControl;
  Ref<Collider> _body;
  Ref<WalkSound> StepAudioSource;  // The looping steps.
  SlowDown _slowDown;
  Report _lastReport;
  Vec3 _prevPos{0};
  std::deque<Vec3> _path;
};

}  // namespace ember
