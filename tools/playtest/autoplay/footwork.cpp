#include "playtest/autoplay/footwork.h"

namespace ember::autoplay {
namespace {

constexpr float kHorizon = 4;     // Seconds: a whole fuse, and the fire after it.
constexpr float kEffort = 0.3f;   // Of a step, so that standing beats pacing.
constexpr float kThornSteps = 8;  // What thorns add to the distance, so that a way round wins.
constexpr float kFarAway = 200;

}  // namespace

Footwork::Footwork(const Field& field, const Forecast& forecast, Cell goal, float urge)
    : _field(field),
      _forecast(forecast),
      _goal(goal),
      _urge(urge),
      _toGoal(field.Size(), goal, [&](Cell cell) {
        if (!field.IsOpen(cell) && field.ground[cell] != Ground::Bomb) return kNever;
        return field.HasThorns(cell) && !forecast.WillBurn(cell) ? kThornSteps : 1;
      }) {
  const auto exit = std::ranges::find(field.prizes, Prize::Kind::Exit, &Prize::kind);
  if (exit != field.prizes.end()) _exit = exit->cell;
}

float Footwork::Remoteness(Cell cell) const {
  return _urge * std::min(_toGoal.Cost(cell), kFarAway);
}

Move Footwork::From(Cell start, float delay) const {
  // Time passes in beats, each as long as a step. A cell is the nearest for half a beat either
  // side.
  const float beat = 1 / _field.rider.speed;
  const float firstRisk =
      _forecast.RiskAt(start, std::max(delay - beat / 2, 0.0f), delay + beat / 2);
  std::vector<std::pair<Cell, Move>> ends{{start, {start, firstRisk, firstRisk}}};
  Grid<int> slots(_field.Size(), -1);

  for (int step = 1; static_cast<float>(step) * beat < kHorizon; ++step) {
    const float time = delay + static_cast<float>(step) * beat;
    std::vector<std::pair<Cell, Move>> next;
    const auto offer = [&](Cell cell, Move move, float effort) {
      if (step == 1) move.to = cell;
      move.cost += effort;
      int& slot = slots.At(cell);
      if (slot < 0) {
        slot = static_cast<int>(next.size());
        next.emplace_back(cell, move);
      } else if (Move& best = next[static_cast<size_t>(slot)].second; move.cost < best.cost) {
        best = move;
      }
    };
    for (const auto& [cell, move] : ends) {
      offer(cell, move, 0);
      if (cell == _exit && step > 1) continue;
      for (const Cell way : kWays) {
        if (_field.IsOpen(cell + way)) offer(cell + way, move, kEffort);
      }
    }
    for (auto& [cell, move] : next) {
      slots.At(cell) = -1;
      // Nothing hurts whoever has got out.
      const bool out = cell == _exit && cell == _goal && step > StepsBetween(start, cell) + 1;
      const float risk = out ? 0 : _forecast.RiskAt(cell, time - beat / 2, time + beat / 2);
      move.risk += risk;
      move.cost += risk + Remoteness(cell);
    }
    ends = std::move(next);
  }
  return std::ranges::min(ends, {}, [](const auto& end) { return end.second.cost; }).second;
}

}  // namespace ember::autoplay
