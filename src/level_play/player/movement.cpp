/*
 * Moves a player's character once per physics step, by one of two paths. The local one reads the
 * controls, picks a direction, aims at a neighbouring cell, stops for bombs and walks; the other
 * glides towards the last report received. Both work through TargetPos, end in Face and leave H
 * and V set, which the animation reads. In a match the local character also runs a routine that
 * sends its own position, speed and direction.
 */
#include "level_play/player/movement.h"

#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "level_play/field/cells.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_net_control.h"
#include "platform/input/input.h"

namespace ember {
namespace {

constexpr float kStartFreeze = 0.3f;
constexpr float kReportInterval = 0.1f;
constexpr float kReportDistance = 0.1f * Consts::Step;
constexpr float kWaypointReach = 0.1f * Consts::Step;
constexpr float kReplayReach = 0.2f * Consts::Step;
// A dot product of unit vectors below this makes a right angle.
constexpr float kPerpendicular = 0.01f;

// A bomb stops the walk inside this sector. The far edge allows for rounding, so that a bomb on
// the next cell always counts.
constexpr float kBombNear = 0.51f * Consts::Step;
constexpr float kBombFar = 1.0001f * Consts::Step;
constexpr float kBombAngle = Radians(40);

// The centre of the cell next to the one that `position` is nearest to; that very one for `None`.
Vec3 NeighbourOf(const Vec3& position, ViewDirection direction) {
  const WorldCell cell =
      ExtUtils::FromVectorToInt(position) + WorldCell{ExtUtils::DirToVector(direction)};
  return ExtUtils::FromGridToVector(cell.x, cell.y);
}

Vec3 CellOf(const Vec3& position) { return NeighbourOf(position, ViewDirection::None); }

}  // namespace

float RidingSpeed(int speedPoints) {
  const Consts& consts = *Consts::Instance;
  const auto points = static_cast<float>(speedPoints);
  // Speed grows linearly: 3 points give the base plus 3 times the gain per point of the current
  // mode.
  return GameData::Multiplayer()
             ? consts.BaseSpeedMultiplayer + points * consts.SpeedPerStatMultiplayer
             : consts.BaseSpeedSingle + points * consts.SpeedPerStatSingle;
}

void CharacterMovementControl::OnCreate() {
  _charControl = Get<CharacterControl>();
  _body = Get<Collider>();
  StepAudioSource = Get<WalkSound>();
  TargetPos = CellOf(Position());
  // Starts from the present position, so a replayed character counts as arrived until its first
  // report.
  _lastReport.position = _prevPos = Position();
  Freeze = true;
}

void CharacterMovementControl::Start() {
  StartRoutine(CallAfter(Seconds{kStartFreeze}, [this] { Freeze = false; }));
  if (GameData::Multiplayer() && IsLocalClient()) {
    StartRoutine(SendReports());
    Log::Debug("I send updates! My id is {}", Get<PlayerNetControl>()->ID);
  }
}

bool CharacterMovementControl::IsLocalClient() const { return Get<PlayerNetControl>()->IsLocal(); }

void CharacterMovementControl::SetRecievedMovement(const Vec3& position, float speed,
                                                   ViewDirection direction) {
  // A bad report is dropped whole and the previous one stays in force; a NaN position would
  // otherwise spread into the character's own.
  if (!std::isfinite(glm::length(position)) || !std::isfinite(speed) || speed < 0) return;
  _lastReport = {position, speed, direction};
}

void CharacterMovementControl::SetJoystickMove(ViewDirection direction) {
  const Vec3 push = ExtUtils::DirToVector(direction);
  if (push == Vec3{0} && direction != ViewDirection::None) return;
  H = push.x;
  V = push.y;
}

void CharacterMovementControl::SetMovenmentPathNew(ViewDirection direction) {
  // Chains from the last waypoint: with an empty path, two calls with Right queue the cells one
  // and two to the right of the target.
  _path.push_back(NeighbourOf(_path.empty() ? TargetPos : _path.back(), direction));
}

void CharacterMovementControl::FixedUpdate() {
  Velocity = glm::distance(std::exchange(_prevPos, Position()), Position()) / Time::kStep;
  if (!_charControl || !_charControl->Rotation) return;

  _body->SetEnabled(!_charControl->IsDead());
  if (_charControl->IsDead()) {
    _charControl->Rotation->LookDown();
    StepAudioSource->Stop();
  } else if (!IsLocalClient()) {
    StepReplay();
  } else if (Freeze) {
    SetJoystickMove(ViewDirection::None);
    StepAudioSource->Stop();
  } else {
    StepLocal();
  }
}

void CharacterMovementControl::StepLocal() {
  ReadInput();
  const ViewDirection asked = AskedDirection();
  // Kept when nothing is asked, so the bomb check and the facing still have a heading.
  if (asked != ViewDirection::None) CharacterDirection = asked;
  Aim(asked);
  if (IsBombAhead()) {
    // Or a push against a wall at the side would carry on to the bomb's cell.
    TargetPos = CellOf(Position());
    StepAudioSource->Stop();
  } else {
    Walk();
  }
  Face();
}

void CharacterMovementControl::ReadInput() {
  const Input& input = Use<Input>();
  if (GameData::InputType() == InputType::Joystick) {
    H = input.Axis(Controls::kHorizontal);
    V = input.Axis(Controls::kVertical);
  } else {
    // Opposite buttons cancel out: both held gives 1 - 1 = 0.
    H = static_cast<float>(input.Held(Controls::kRight) - input.Held(Controls::kLeft));
    V = static_cast<float>(input.Held(Controls::kUp) - input.Held(Controls::kDown));
  }
}

ViewDirection CharacterMovementControl::AskedDirection() const {
  // Two full axes, as from two buttons at once, name no direction. A stick at 0.5 and 0.5 gets
  // through and counts as horizontal.
  const bool crossed = std::abs(H) == 1 && std::abs(V) == 1;
  if (crossed || (H == 0 && V == 0)) return ViewDirection::None;
  if (std::abs(H) >= std::abs(V)) return H > 0 ? ViewDirection::Right : ViewDirection::Left;
  return V > 0 ? ViewDirection::Up : ViewDirection::Down;
}

// A free direction is taken at once, cutting the corner. A blocked one leaves the target as it is,
// which carries the character along a wall to the next opening.
void CharacterMovementControl::Aim(ViewDirection asked) {
  SpriteDirection = CharacterDirection;
  if (!IsBlocked(CharacterDirection)) {
    // Without an asked direction this is the centre of the character's own cell.
    TargetPos = NeighbourOf(Position(), asked);
    return;
  }
  const Vec3 travel = Normalized(ExtUtils::Project2D(TargetPos - Position()));
  if (asked == ViewDirection::None || travel == Vec3{0}) return;
  const float along = glm::dot(travel, ExtUtils::DirToVector(asked));
  // Travelling right while Up is asked and blocked gives a dot of 0, so the sprite faces right,
  // the way it slides.
  if (std::abs(along) < kPerpendicular) {
    SpriteDirection = ExtUtils::VectorToViewDirection(travel);
  } else if (ExtUtils::VectorToViewDirection(-travel) == asked) {
    // Turning back against a wall must not carry on in the old direction.
    TargetPos = CellOf(Position());
  }
}

bool CharacterMovementControl::IsBlocked(ViewDirection direction) const {
  const Ref<pointTriger> probe = ByDirection(direction, PointUp, PointDown, PointRight, PointLeft);
  // A missing probe counts as a wall.
  return !probe || probe->Stop();
}

bool CharacterMovementControl::IsBombAhead() const {
  const Vec3 heading = ExtUtils::DirToVector(CharacterDirection);
  return std::ranges::any_of(FindAllWithTag(Tags::BOMB), [&](const Ref<GameObject>& bomb) {
    const Vec3 toBomb = ExtUtils::Project2D(bomb->Position() - Position());
    const float distance = glm::length(toBomb);
    // A bomb one step straight ahead passes: its dot is 1 step, against cos 40 degrees, about
    // 0.77. One underfoot, less than 0.51 steps away, does not, so the character can walk off a
    // bomb.
    return distance > kBombNear && distance <= kBombFar &&
           glm::dot(toBomb, heading) > distance * std::cos(kBombAngle);
  });
}

bool CharacterMovementControl::IsInputHeld() const {
  // Equal axes mean no walking, which covers both a stick at rest and a full diagonal.
  return std::abs(H) != std::abs(V) && std::max(std::abs(H), std::abs(V)) > Sensivity;
}

void CharacterMovementControl::Walk() {
  if (!IsInputHeld()) return StepAudioSource->Stop();
  // Waypoints advance only here, so releasing the controls also holds up the path.
  if (!_path.empty() && glm::distance(Position(), TargetPos) < kWaypointReach) {
    TargetPos = _path.front();
    _path.pop_front();
  }
  const float speed = _slowDown.Apply(RidingSpeed(_charControl->CurrentMountSpeed()));
  SetPosition(MoveTowards(Position(), TargetPos, speed * Time::kStep));
  StepAudioSource->Walk();
}

void CharacterMovementControl::StepReplay() {
  TargetPos = _lastReport.position;
  SetPosition(MoveTowards(Position(), TargetPos, _lastReport.speed * Time::kStep));
  // More than 0.2 steps left to go counts as walking, which pushes the axes that the animation
  // reads.
  const bool underWay = glm::distance(Position(), TargetPos) > kReplayReach;
  SetJoystickMove(underWay ? SpriteDirection : ViewDirection::None);
  SpriteDirection = CharacterDirection = _lastReport.direction;
  Face();
}

void CharacterMovementControl::Face() {
  BaseRotationController& facing = *_charControl->Rotation;
  // None restores the default direction without switching the view or raising a signal.
  SpriteDirection == ViewDirection::None ? facing.ResetLook() : facing.LookAt(SpriteDirection);
}

Routine CharacterMovementControl::SendReports() {
  // Up differs from the initial None of CharacterDirection, so a character at rest on the origin
  // still sends a first report.
  Report sent{.direction = ViewDirection::Up};
  while (true) {
    co_await Seconds{kReportInterval};
    // Measured from the last report sent, not the last check: three drifts of 0.04 steps one way
    // add up to 0.12 and send one.
    const bool moved = glm::distance(Position(), sent.position) > kReportDistance;
    if (!moved && CharacterDirection == sent.direction) continue;
    sent = {Position(), Velocity, CharacterDirection};
    Get<PlayerNetControl>()->SendUpdateMsg(sent.position, sent.speed, sent.direction);
  }
}

}  // namespace ember
