#include "playtest/autoplay/pilot.h"

#include "level_play/bombs/throw_bomb.h"
#include "level_play/player/character_control.h"

namespace ember::autoplay {
namespace {

constexpr float kThinkInterval = 0.095f;
constexpr float kMiddle = 0.08f;  // Of a cell, either side of its centre.
constexpr float kPatience = 5;    // Seconds without progress before it takes more risks.
constexpr float kMostUrge = 60;
constexpr float kBombRisk = 60;  // What a bomb may add to the danger, for each unit of urge.
constexpr float kTurnBackGain = 15;
constexpr float kRestlessTime = 12;
constexpr float kBravado = 0.1f;  // What is left of the fear of a blow, once patience is gone.

// Whether a bomb laid here stands a fair chance of catching or stopping it.
bool IsInBombingRange(const Field& field, const Foe& foe, const Routes& walks) {
  constexpr float kNear = 3;
  constexpr float kNearGolem = 4;
  const Cell cell = CellAt(foe.place);
  const Cell here = field.rider.cell;
  if (foe.charging)
    return cell != here && (cell.x == here.x || cell.y == here.y) && walks.Reaches(cell);
  return walks.Cost(cell) <= (foe.kind == Foe::Kind::Golem ? kNearGolem : kNear);
}

}  // namespace

void Pilot::Ride(const CharacterControl& player) {
  _eyes.Watch(player, _hands.Held());
  const Vec2 place = _eyes.RiderPlace(player);
  const bool arrived = _next && IsInMiddleOf(*_next, place);
  if (arrived || Time::Now() - _thoughtAt >= kThinkInterval) Think(_eyes.Look(player));
  if (_next && IsInMiddleOf(*_next, place)) _next.reset();
  // What it means to do as it reaches the middle of a cell, it does a little early or late.
  const float after = arrived && _style.timing > 0 ? _timing(_random) : 0;
  _hands.Steer(_next ? WayAlong(Vec2{*_next} - place) : Cell{0}, after);
}

// Wide enough that no frame steps over it, and as wide as the sloppiness of its timing but on
// the exit, which takes the rider only near its middle.
bool Pilot::IsInMiddleOf(Cell cell, Vec2 place) const {
  const Vec2 offset = glm::abs(place - Vec2{cell});
  const float sloppy = cell == _exit ? 0 : _style.timing * _speed;
  const float middle = std::max({kMiddle, 0.6f * _speed * Time::Delta(), sloppy});
  return std::max(offset.x, offset.y) <= middle;
}

float Pilot::Urge() const {
  const float impatience = std::max(_errands.Stalled() / kPatience - 1, 0.0f);
  return std::min(1 + impatience * impatience * 2, kMostUrge);
}

Forecast Pilot::Foresee(const Field& field) const {
  const bool bold = _errands.Stalled() > _style.patience;
  return Forecast(field, {.walks = _style.foreseesWalks, .blows = bold ? kBravado : 1});
}

void Pilot::Think(const Field& field) {
  _thoughtAt = Time::Now();
  _speed = field.rider.speed;
  const auto exit = std::ranges::find(field.prizes, Prize::Kind::Exit, &Prize::kind);
  if (exit != field.prizes.end()) _exit = exit->cell;
  const Leg leg = _errands.NextLeg(field);
  const Forecast forecast = Foresee(field);
  const Footwork footwork(field, forecast, leg.goal, Urge());
  if (!IsInMiddleOf(field.rider.cell, field.rider.place)) {
    _next = ChooseBetweenCells(field, forecast, footwork);
    return;
  }
  const Move move = footwork.From(field.rider.cell);
  const std::optional<Move> escape = TryBomb(field, forecast, leg, move);
  _next = escape.value_or(move).to;
  if (!escape) return;
  Hands::LayBomb();
  _bombedAt = Time::Now();
}

// It finishes a step unless turning back has become clearly safer.
Cell Pilot::ChooseBetweenCells(const Field& field, const Forecast& forecast,
                               const Footwork& footwork) const {
  const Rider& rider = field.rider;
  const Cell near = rider.cell;
  const Cell far = near + WayAlong(rider.place - Vec2{near});
  if (!field.IsOpen(far)) return near;
  const auto moveVia = [&](Cell cell) {
    const float delay = glm::distance(Vec2{cell}, rider.place) / rider.speed;
    Move move = footwork.From(cell, delay);
    const float leaving = cell == far ? forecast.RiskAt(near, 0, delay - 0.5f / rider.speed) : 0;
    move.risk += leaving;
    move.cost += leaving;
    return move;
  };
  const Cell on = _next == far ? far : near;
  const Cell back = on == far ? near : far;
  const Move onward = moveVia(on);
  if (onward.risk < kTurnBackGain) return on;
  return moveVia(back).cost < onward.cost - kTurnBackGain * Urge() ? back : on;
}

// The way out from a bomb laid here, if one is of use and safe enough.
std::optional<Move> Pilot::TryBomb(const Field& field, const Forecast& forecast, const Leg& leg,
                                   const Move& without) const {
  const bool ready = Time::Now() - _bombedAt > 2 * ThrowBomb::THROW_BOMB_COOLDOWN;
  if (!ready || field.rider.bombs <= 0 || !field.IsOpen(field.rider.cell)) return std::nullopt;
  const Field laid = field.WithBombLaid();
  const Forecast after = Foresee(laid);
  if (!IsWorthABomb(field, forecast, after, leg)) return std::nullopt;
  const Move escape = Footwork(laid, after, leg.goal, 1).From(field.rider.cell);
  const float tolerance = std::min(kBombRisk * Urge(), Risk::kFire / 2);
  if (escape.risk > without.risk + tolerance) return std::nullopt;
  return escape;
}

bool Pilot::IsWorthABomb(const Field& field, const Forecast& before, const Forecast& after,
                         const Leg& leg) const {
  constexpr float kSightRange = 9;
  const auto newlyBurnt = [&](Cell cell) { return after.WillBurn(cell) && !before.WillBurn(cell); };
  const Cell here = field.rider.cell;
  if (leg.obstacle && newlyBurnt(*leg.obstacle)) return true;

  const Routes walks(
      field.Size(), here, [&](Cell cell) { return field.IsOpen(cell) ? 1 : kNever; }, kSightRange);
  const bool heldUp = _errands.Stalled() > 1;
  for (const Foe& foe : field.foes) {
    const bool fixed = foe.Stands() || foe.stunned;
    if (fixed ? newlyBurnt(CellAt(foe.place))
              : (heldUp || foe.charging) && IsInBombingRange(field, foe, walks))
      return true;
  }
  // With no room to bomb where it wants to, it makes room.
  return _errands.Stalled() > kRestlessTime && std::ranges::any_of(kWays, [&](Cell way) {
           return field.IsBreakable(here + way) && newlyBurnt(here + way);
         });
}

}  // namespace ember::autoplay
