#pragma once

#include "playtest/autoplay/field.h"

namespace ember::autoplay {

// Prices of standing somewhere, on the scale on which a step nearer to the goal gains about ten.
namespace Risk {
inline constexpr float kFire = 20000;  // No impatience is worth walking into a blast.
inline constexpr float kHit = 2000;
inline constexpr float kUnease = 4;
}  // namespace Risk

// What a forecast takes into account of enemies.
struct Foresight {
  bool walks = true;  // Where walkers are bound and could be; else only where they are seen.
  float blows = 1;    // The share of the price of a blow that is feared now.
};

// Where and when it will be dangerous in the next few seconds.
class Forecast {
 public:
  explicit Forecast(const Field& field, Foresight foresight = {});

  // The price of being on that cell for that stretch of time.
  float RiskAt(Cell cell, float from, float until) const;
  // Whether the bombs now lying will set fire to it.
  bool WillBurn(Cell cell) const { return _burnsAt[cell] < kNever; }

 private:
  struct Hazard {
    float from = 0;
    float until = 0;
    float risk = 0;
    bool guess = false;  // It counts for less the further ahead it lies: there is time to react.
    int next = -1;       // Another on the same cell.
  };

  void Add(Cell cell, Hazard hazard);
  // With a margin on both sides, which is dear but not out of the question.
  void AddTimed(Cell cell, float from, float until, float risk);

  void ForeseeBlasts();
  void ForeseeThorns();
  void ForeseeMissile(Vec2 place, Cell way, float speed, float start, bool stopsAtBombs);
  void ForeseeWalker(const Foe& foe);
  void GlanceAtWalker(const Foe& foe);
  void ForeseeRunner(const Foe& foe);
  void ForeseeShooter(const Foe& foe);
  void ForeseeStrikesAround(const Foe& foe);
  void ForeseeGolem(const Foe& foe);
  std::vector<Cell> LineFrom(Cell cell, Cell way, bool stopsAtBombs) const;
  bool IsInGolemsReach(Cell cell) const;

  const Field& _field;
  Foresight _foresight;
  float _blow;  // The price of an enemy's blow or shot.
  Grid<float> _burnsAt;
  Grid<int> _firstHazard;
  std::vector<Hazard> _hazards;
};

}  // namespace ember::autoplay
