#pragma once

#include "playtest/autoplay/forecast.h"

namespace ember::autoplay {

// The beginning of the best way through the next few seconds, and what the whole of it costs.
struct Move {
  Cell to{0};  // The rider's own cell, to stay.
  float cost = kNever;
  float risk = 0;  // The part of the cost that is danger.
};

// Weighs every way of stepping and waiting until the bombs now lying have gone off, trading danger
// against nearness to a goal.
class Footwork {
 public:
  // `urge` is the price of each step that still lies between the rider and `goal`.
  Footwork(const Field& field, const Forecast& forecast, Cell goal, float urge);

  // For a rider who will be in the middle of that cell after `delay` seconds.
  Move From(Cell start, float delay = 0) const;

 private:
  float Remoteness(Cell cell) const;

  const Field& _field;
  const Forecast& _forecast;
  Cell _goal;
  float _urge;
  Routes _toGoal;
  std::optional<Cell> _exit;
};

}  // namespace ember::autoplay
