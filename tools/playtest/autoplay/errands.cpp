/*
 * Picks a prize, finds the cheapest route to it and cuts that down to its first leg, which ends
 * before the first thing to be bombed. Costs are in steps, and blocks, thorns, standing foes and
 * cells where routes have failed add to them, so a longer way round can win. Each call also notes
 * whether the prize got nearer; a long stall makes the present route dearer and later strikes the
 * prize off the detours.
 */
#include "playtest/autoplay/errands.h"

namespace ember::autoplay {
namespace {

// In steps.
constexpr float kBlockCost = 11;
constexpr float kThornsCost = 15;
constexpr float kGuardedCost = 4;
constexpr float kShunnedCost = 12;

constexpr float kRethinkTime = 9;
constexpr float kGiveUpTime = 14;
constexpr size_t kShunnedStretch = 3;

// How many steps a prize is worth going for, when the way on lies elsewhere.
float Worth(Prize::Kind kind) {
  switch (kind) {
    case Prize::Kind::Bonus:
      return 16;
    case Prize::Kind::BonusBlock:
      return kBlockCost + 5;
    case Prize::Kind::Switch:
      return 20;
    case Prize::Kind::Chest:
      return 32;
    case Prize::Kind::Captive:
      return 50;
    default:
      return 0;
  }
}

bool HoldsStandingFoe(const Field& field, Cell cell, int within) {
  return std::ranges::any_of(field.foes, [=](const Foe& foe) {
    return foe.Stands() && StepsBetween(CellAt(foe.place), cell) <= within;
  });
}

// The route must not be empty, and its first cell is taken to be the rider's own. With cells A, B,
// C and a block on C, the leg is to walk to B and bomb C.
Leg FirstLeg(const Field& field, const std::vector<Cell>& route) {
  for (size_t i = 1; i < route.size(); ++i) {
    const Cell cell = route[i];
    if (field.IsBreakable(cell) || field.HasThorns(cell) || HoldsStandingFoe(field, cell, 0))
      return {route[i - 1], cell};
  }
  return {route.back(), {}};
}

}  // namespace

Leg Errands::NextLeg(const Field& field) {
  const Routes routes(field.Size(), field.rider.cell,
                      [&](Cell cell) { return StepCost(field, cell); });
  const std::optional<Prize> prize = Choose(field, routes);
  if (!prize) return {field.rider.cell, {}};

  const std::vector<Cell> route = routes.To(prize->cell);
  const Leg leg = FirstLeg(field, route);
  TrackProgress(*prize, routes.Cost(prize->cell));
  // Progress has to be tracked first, since it restarts the stall for a new prize. A stall is
  // rethought just after 9 s and again just after 18 s, which is past 14, so the second time gives
  // the prize up.
  if (Stalled() > kRethinkTime && Time::Now() - _rethoughtAt > kRethinkTime)
    Rethink(*prize, leg, route);
  return leg;
}

float Errands::StepCost(const Field& field, Cell cell) const {
  if (field.ground[cell] == Ground::Wall) return kNever;
  const float ground = field.IsBreakable(cell) ? kBlockCost
                       : field.HasThorns(cell) ? kThornsCost
                                               : 1;
  // An open cell next to a standing foe that has been shunned twice costs 1 + 4 + 24 = 29.
  return ground + (HoldsStandingFoe(field, cell, 1) ? kGuardedCost : 0) +
         kShunnedCost * static_cast<float>(std::ranges::count(_shunned, cell));
}

std::optional<Prize> Errands::Choose(const Field& field, const Routes& routes) const {
  using enum Prize::Kind;
  const auto nearest = [&](const auto& wanted) {
    std::optional<Prize> best;
    for (const Prize& prize : field.prizes) {
      if (!routes.Reaches(prize.cell) || !wanted(prize)) continue;
      if (!best || routes.Cost(prize.cell) < routes.Cost(best->cell)) best = prize;
    }
    return best;
  };
  const auto tempting = [&](const Prize& prize) {
    // Once under way it takes more to turn back than it took to set out.
    const float worth = Worth(prize.kind) * (prize.object == _prize ? 2.0f : 1.0f);
    // A chest is set out for below 32 steps and kept below 64. Exits and rivals are worth 0, so
    // they are left to the loop at the end, which pays no heed to `_givenUp`.
    return routes.Cost(prize.cell) < worth && std::ranges::count(_givenUp, prize.object) == 0;
  };
  const auto current = [&](const Prize& prize) {
    return prize.object == _prize && tempting(prize);
  };
  if (const auto prize = nearest(current)) return prize;
  if (const auto prize = nearest(tempting)) return prize;
  for (const Prize::Kind kind : {Exit, Switch, Rival}) {
    if (const auto prize = nearest([kind](const Prize& one) { return one.kind == kind; }))
      return prize;
  }
  return std::nullopt;
}

void Errands::TrackProgress(const Prize& prize, float cost) {
  // A captive that has moved counts as progress, because its walking can raise the cost through no
  // failure of the rider.
  const bool escorted = prize.kind == Prize::Kind::Captive && prize.cell != _prizeCell;
  if (prize.object != _prize) _shunned.clear();
  if (prize.object != _prize || escorted || cost < _leastCost) {
    _leastCost = cost;
    _progressedAt = Time::Now();
  }
  _prize = prize.object;
  _prizeCell = prize.cell;
}

// Makes the stretch that holds the rider up dearer, so that another route gets its turn.
void Errands::Rethink(const Prize& prize, const Leg& leg, const std::vector<Cell>& route) {
  _rethoughtAt = Time::Now();
  if (Stalled() > kGiveUpTime) _givenUp.push_back(prize.object);
  if (leg.obstacle) _shunned.push_back(*leg.obstacle);
  if (route.size() > kShunnedStretch) _shunned.push_back(route[kShunnedStretch]);
}

}  // namespace ember::autoplay
