#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "enemies_ai/enemies/base_enemy.h"
#include "enemies_ai/enemies/enemy_movement.h"
#include "platform/physics/physics.h"

namespace ember {

// EMBER_SOAK=N makes the long walks N times as long, and prints what they measured.
inline int SoakFactor() {
  const char* factor = std::getenv("EMBER_SOAK");
  return factor ? std::atoi(factor) : 1;
}

// Watches one walker for what it must never do: enter a wall, tremble, or stand for good.
class Gait {
 public:
  explicit Gait(GameObject& walker)
      : _walker(walker), _name(walker.Name()), _anchor(walker.Position()) {}

  void Observe() {
    if (!_walker) return;
    const Box body = _walker->Get<Collider>()->Bounds();
    for (const auto& found : Physics::OverlapBox(body.Centre(), body.Size() - kGraze)) {
      _framesInWall += found->Object().HasTag(Tags::LET);
    }

    const bool moved = Distance2D(_anchor, _walker->Position()) > Consts::Step / 2;
    if (moved) _anchor = _walker->Position();
    if (moved || _walker->Get<EnemyMovementControl>()->IsAllStoped()) _arrived = Time::Now();
    _longestStay = std::max(_longestStay, Time::Now() - _arrived);

    const ViewDirection facing = _walker->Get<BaseRotationController>()->CurrentDirection();
    if (std::exchange(_facing, facing) != facing) _turns.push_back(Time::Now());
    std::erase_if(_turns, [](float when) { return when < Time::Now() - 1; });
    _mostTurnsInASecond = std::max(_mostTurnsInASecond, _turns.size());
  }

  void ExpectSound() const {
    EXPECT_EQ(_framesInWall, 0) << _name;
    EXPECT_LT(_longestStay, 30) << _name;
    // A hemmed-in golem tries several ways in a moment; trembling is a turn every few frames.
    EXPECT_LE(_mostTurnsInASecond, 12) << _name;
    if (SoakFactor() == 1) return;
    fmt::print("{}: stayed {:.1f} s at most, turned {} times a second at most\n", _name,
               _longestStay, _mostTurnsInASecond);
  }

 private:
  static constexpr float kGraze = 0.02f;

  Ref<GameObject> _walker;
  std::string _name;
  Vec3 _anchor;
  float _arrived = Time::Now();
  ViewDirection _facing = ViewDirection::None;
  std::vector<float> _turns;

  int _framesInWall = 0;
  float _longestStay = 0;
  size_t _mostTurnsInASecond = 0;
};

}  // namespace ember
