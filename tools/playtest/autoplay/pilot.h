#pragma once

#include <random>

#include "playtest/autoplay/errands.h"
#include "playtest/autoplay/eyes.h"
#include "playtest/autoplay/footwork.h"
#include "playtest/autoplay/hands.h"

namespace ember::autoplay {

// Rides one character through one level or match.
class Pilot {
 public:
  Pilot(Hands& hands, const Style& style)
      : _hands(hands), _style(style), _eyes(style), _timing(0, 2 * style.timing) {}

  // Once a frame. It thinks in the middle of each cell and ten times a second.
  void Ride(const CharacterControl& player);

 private:
  void Think(const Field& field);
  Cell ChooseBetweenCells(const Field& field, const Forecast& forecast,
                          const Footwork& footwork) const;
  std::optional<Move> TryBomb(const Field& field, const Forecast& forecast, const Leg& leg,
                              const Move& without) const;
  bool IsWorthABomb(const Field& field, const Forecast& before, const Forecast& after,
                    const Leg& leg) const;
  float Urge() const;
  Forecast Foresee(const Field& field) const;
  bool IsInMiddleOf(Cell cell, Vec2 place) const;

  Hands& _hands;
  Style _style;
  Eyes _eyes;
  Errands _errands;
  std::optional<Cell> _next;  // The cell that it is stepping to.
  float _speed = 0;
  std::optional<Cell> _exit;
  float _thoughtAt = -kNever;
  float _bombedAt = -kNever;
  std::minstd_rand _random;
  std::uniform_real_distribution<float> _timing;  // The delay of a change meant for a middle.
};

}  // namespace ember::autoplay
