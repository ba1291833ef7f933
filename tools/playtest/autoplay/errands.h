#pragma once

#include "playtest/autoplay/field.h"

namespace ember::autoplay {

// The next thing to do on the way to a prize.
struct Leg {
  Cell goal{0};                  // Where to walk.
  std::optional<Cell> obstacle;  // What to bomb from there.
};

// Chooses what to go for and by which route, and notices when that is getting nowhere.
class Errands {
 public:
  Leg NextLeg(const Field& field);

  // Seconds since the rider last got nearer to its prize.
  float Stalled() const { return Time::Now() - _progressedAt; }

 private:
  float StepCost(const Field& field, Cell cell) const;
  std::optional<Prize> Choose(const Field& field, const Routes& routes) const;
  void TrackProgress(const Prize& prize, float cost);
  void Rethink(const Prize& prize, const Leg& leg, const std::vector<Cell>& route);

  Ref<GameObject> _prize;
  Cell _prizeCell{0};
  float _leastCost = kNever;
  float _progressedAt = Time::Now();
  float _rethoughtAt = 0;
  std::vector<Ref<GameObject>> _givenUp;
  std::vector<Cell> _shunned;  // Where routes have failed; once for each time.
};

}  // namespace ember::autoplay
