#include "playtest/autoplay/forecast.h"

namespace ember::autoplay {
namespace {

constexpr float kHurtingTime = 0.36f;  // Of fire.
constexpr float kLookLag = 0.1f;       // Something may have begun this long before it was seen.
constexpr float kMargin = 0.3f;
constexpr float kMarginShare = 0.02f;
constexpr float kGuessHalfLife = 0.6f;
constexpr float kAmbushTime = 0.75f;
constexpr float kWalkerRange = 6;
// How much nearer than the middle of its cell a rider may be to an enemy.
constexpr float kBerth = 0.35f;
constexpr Vec2 kGolemReach{1.08f, 1.6f};
constexpr float kTouch = 0.55f;  // The reach of a body.

// How far a cell lies outside the golem's reach.
float GapToGolem(const Foe& golem, Cell cell) {
  const Vec2 gap = glm::max(glm::abs(Vec2{cell} - golem.place) - kGolemReach, 0.0f);
  return gap.x + gap.y;
}

Routes WalksOf(const Field& field, const Foe& foe, float range) {
  const auto costOf = [&field](Cell cell) {
    return field.IsOpen(cell) && !field.HasThorns(cell) ? 1 : kNever;
  };
  return {field.Size(), CellAt(foe.place), costOf, range};
}

// How far a walker has to go to touch a rider in the middle of that cell.
float WalkingGap(const Foe& foe, const Routes& walks, Cell cell) {
  const float straight = glm::distance(Vec2{cell}, foe.place);
  const float detour = walks.Cost(cell) - glm::distance(Vec2{cell}, Vec2{CellAt(foe.place)});
  return straight + detour - kBerth;
}

bool IsOnLeg(const Foe& foe, Cell cell) {
  const Cell from = CellAt(foe.place);
  const Cell to = CellAt(foe.heading);
  return StepsBetween(from, cell) + StepsBetween(cell, to) == StepsBetween(from, to);
}

}  // namespace

Forecast::Forecast(const Field& field, Foresight foresight)
    : _field(field),
      _foresight(foresight),
      _blow(Risk::kHit * foresight.blows),
      _burnsAt(field.Size(), kNever),
      _firstHazard(field.Size(), -1) {
  ForeseeBlasts();
  ForeseeThorns();
  for (const Bullet& bullet : field.bullets)
    ForeseeMissile(bullet.place, bullet.way, bullet.speed, 0, false);
  for (const Foe& foe : field.foes) {
    using enum Foe::Kind;
    if (foe.kind == Biter || foe.kind == Chaser) {
      if (_foresight.walks) {
        ForeseeWalker(foe);
      } else {
        GlanceAtWalker(foe);
      }
    }
    if (foe.kind == Runner) ForeseeRunner(foe);
    if (foe.kind == Shooter) ForeseeShooter(foe);
    if (foe.kind == Ambusher || foe.kind == Lurker) ForeseeStrikesAround(foe);
    if (foe.kind == Golem) ForeseeGolem(foe);
  }
}

float Forecast::RiskAt(Cell cell, float from, float until) const {
  float risk = 0;
  for (int index = _firstHazard[cell]; index >= 0;) {
    const Hazard& hazard = _hazards[static_cast<size_t>(index)];
    if (hazard.from <= until && from <= hazard.until)
      risk += hazard.guess ? hazard.risk * std::exp2(-from / kGuessHalfLife) : hazard.risk;
    index = hazard.next;
  }
  return risk;
}

void Forecast::Add(Cell cell, Hazard hazard) {
  if (hazard.until < 0) return;
  hazard.next = std::exchange(_firstHazard.At(cell), static_cast<int>(_hazards.size()));
  _hazards.push_back(hazard);
}

void Forecast::AddTimed(Cell cell, float from, float until, float risk) {
  Add(cell, {from - kLookLag, until, risk});
  Add(cell, {from - kLookLag - kMargin, until + kMargin / 2, risk * kMarginShare});
}

// Plays the blasts through in order: each may set off others, or clear the way for a later one.
void Forecast::ForeseeBlasts() {
  constexpr float kChainDelay = 0.03f;
  std::vector<Bomb> pending = _field.bombs;
  Grid<Ground> ground = _field.ground;
  const auto burn = [&](Cell cell, float time) {
    AddTimed(cell, time, time + kHurtingTime, Risk::kFire);
    if (time < -kHurtingTime) return;
    if (!WillBurn(cell)) Add(cell, {0, time, Risk::kUnease});
    _burnsAt.At(cell) = std::min(_burnsAt[cell], time);
    const float next = std::max(time, 0.0f) + kChainDelay;
    if (ground[cell] == Ground::Tnt) {
      ground.At(cell) = Ground::Block;
      pending.push_back({cell, _field.tntFire, next});
    }
    for (Bomb& bomb : pending) {
      if (bomb.cell == cell) bomb.fuse = std::min(bomb.fuse, next);
    }
  };
  for (const Flame& flame : _field.flames) burn(flame.cell, -flame.age);

  while (!pending.empty()) {
    const auto first = std::ranges::min_element(pending, {}, &Bomb::fuse);
    const Bomb bomb = *first;
    pending.erase(first);
    const float time = std::max(bomb.fuse, 0.0f);
    std::vector<Cell> cells{bomb.cell};
    for (const Cell way : kWays) {
      for (int i = 1; i <= bomb.fire; ++i) {
        const Cell cell = bomb.cell + way * i;
        if (ground[cell] == Ground::Wall) break;
        cells.push_back(cell);
        if (ground[cell] != Ground::Open && _burnsAt[cell] >= time) break;
      }
    }
    // A blow of the golem sets a bomb off early.
    const bool touchy = IsInGolemsReach(bomb.cell);
    for (const Cell cell : cells) {
      burn(cell, time);
      if (touchy) Add(cell, {kGolemSwingTime, time, Risk::kHit / 20});
    }
  }
}

void Forecast::ForeseeThorns() {
  for (Cell cell{0}; cell.x < _field.Size().x; ++cell.x) {
    for (cell.y = 0; cell.y < _field.Size().y; ++cell.y) {
      const float grown = _field.thornsIn[cell];
      if (grown >= kNever) continue;
      const bool cleared = grown <= 0 && WillBurn(cell);
      AddTimed(cell, grown, cleared ? _burnsAt[cell] : kNever, Risk::kHit);
    }
  }
}

std::vector<Cell> Forecast::LineFrom(Cell cell, Cell way, bool stopsAtBombs) const {
  std::vector<Cell> line{cell};
  while (way != Cell{0}) {
    cell += way;
    const bool bomb = _field.ground[cell] == Ground::Bomb;
    if (bomb ? stopsAtBombs : !_field.IsOpen(cell)) break;
    line.push_back(cell);
  }
  return line;
}

void Forecast::ForeseeMissile(Vec2 place, Cell way, float speed, float start, bool stopsAtBombs) {
  constexpr float kWidth = 0.75f;
  for (const Cell cell : LineFrom(CellAt(place), way, stopsAtBombs)) {
    const float distance = glm::dot(Vec2{cell} - place, Vec2{way});
    AddTimed(cell, start + std::max(distance - kWidth, 0.0f) / speed,
             start + (distance + kWidth) / speed, _blow);
  }
}

// It may turn anywhere, so a cell is in danger from the first moment at which it could strike
// there.
void Forecast::ForeseeWalker(const Foe& foe) {
  constexpr float kTurnChance = 0.3f;
  constexpr float kChaseChance = 0.7f;
  const Cell home = CellAt(foe.place);
  const Routes walks = WalksOf(_field, foe, foe.stunned ? 2 : kWalkerRange);
  for (const Cell cell : walks.Reached()) {
    const float gap = WalkingGap(foe, walks, cell) - foe.reach;
    if (gap <= 0) {
      Add(cell, {0, kNever, _blow, true});
    } else if (!foe.stunned) {
      const bool inLine = cell.x == home.x || cell.y == home.y;
      const bool chased = foe.kind == Foe::Kind::Chaser && inLine;
      const float chance = IsOnLeg(foe, cell) ? 1 : chased ? kChaseChance : kTurnChance;
      Add(cell, {gap / foe.speed, kNever, _blow * chance, true});
    }
  }
}

// Without foresight one keeps clear of a walker's body, or of its reach once that has been felt,
// and of its reach while it is seen to rear up; where it might go is seen only when it gets there.
void Forecast::GlanceAtWalker(const Foe& foe) {
  constexpr float kGlanceRange = 3;
  const Routes walks = WalksOf(_field, foe, kGlanceRange);
  const bool rearing = foe.sinceAttack < foe.windUp;
  for (const Cell cell : walks.Reached()) {
    const float gap = WalkingGap(foe, walks, cell);
    if (gap - (foe.reachKnown ? foe.reach : std::min(foe.reach, kTouch)) <= 0) {
      Add(cell, {0, kNever, _blow});
    } else if (rearing && gap - foe.reach <= 0) {
      Add(cell, {0, foe.windUp - foe.sinceAttack + kLookLag, _blow});
    }
  }
}

void Forecast::ForeseeRunner(const Foe& foe) {
  Foe walker = foe;
  walker.stunned = foe.stunned || foe.charging;
  ForeseeWalker(walker);
  if (foe.charging) {
    const float start = std::max(foe.windUp - foe.sinceAttack, 0.0f);
    ForeseeMissile(foe.place, foe.facing, foe.attackSpeed, start, true);
    // It stays where the charge ends.
    const std::vector<Cell> line = LineFrom(CellAt(foe.place), foe.facing, true);
    const float arrival = start + static_cast<float>(line.size() - 1) / foe.attackSpeed;
    Add(line.back(), {arrival, kNever, _blow});
  }
  if (foe.stunned) return;
  for (const Cell way : kWays) {
    for (const Cell cell : LineFrom(CellAt(foe.place), way, true))
      Add(cell, {0, kNever, Risk::kUnease / 2});
  }
}

void Forecast::ForeseeShooter(const Foe& foe) {
  const Cell home = CellAt(foe.place);
  if (foe.sinceAttack < foe.windUp + kLookLag)
    ForeseeMissile(foe.place, foe.facing, foe.attackSpeed, foe.windUp - foe.sinceAttack, false);
  const float nextShot = std::max(foe.period - foe.sinceAttack, 0.0f) + foe.windUp;
  for (const Cell way : kWays) {
    const std::vector<Cell> line = LineFrom(home, way, false);
    for (const Cell cell : line) Add(cell, {0, kNever, Risk::kUnease / 2});
    // A resting shooter fires again as soon as it can; a ready one only at what it sees now.
    if (foe.sinceAttack < kNever || std::ranges::count(line, _field.rider.cell) > 0)
      ForeseeMissile(foe.place, way, foe.attackSpeed, nextShot, false);
  }
}

// The ambusher and the lurker keep time while someone is near, and can be passed between strikes.
void Forecast::ForeseeStrikesAround(const Foe& foe) {
  constexpr int kStrikesAhead = 3;
  constexpr float kTentacleTime = 0.15f;
  const bool lurker = foe.kind == Foe::Kind::Lurker;
  const bool resting = foe.sinceAttack < foe.period + kLookLag;
  const int spread = static_cast<int>(foe.reach);
  for (Cell offset{-spread}; offset.x <= spread; ++offset.x) {
    for (offset.y = -spread; offset.y <= spread; ++offset.y) {
      if (!lurker && glm::length(Vec2{offset}) > foe.reach) continue;
      const Cell cell = CellAt(foe.place) + offset;
      if (!resting) {
        // Going up to it is what draws the first strike, so that must not look too dear.
        const bool roused = glm::distance(foe.place, _field.rider.place) < foe.alertDistance;
        Add(cell, {0, kNever, roused ? _blow / 2 : Risk::kUnease / 2});
        continue;
      }
      for (int strike = 0; strike < kStrikesAhead; ++strike) {
        const float time = static_cast<float>(strike) * foe.period + foe.windUp - foe.sinceAttack;
        AddTimed(cell, time - kLookLag, time + (lurker ? kTentacleTime : kAmbushTime), _blow);
      }
    }
  }
}

bool Forecast::IsInGolemsReach(Cell cell) const {
  return std::ranges::any_of(_field.foes, [cell](const Foe& foe) {
    return foe.kind == Foe::Kind::Golem && GapToGolem(foe, cell) < 2 * foe.speed;
  });
}

// It is harmless between the end of one blow and the end of its rest.
void Forecast::ForeseeGolem(const Foe& foe) {
  constexpr int kRange = 5;
  const float rested = std::max(foe.period - foe.sinceAttack, 0.0f);
  const float landing = foe.windUp - foe.sinceAttack;
  for (Cell offset{-kRange}; offset.x <= kRange; ++offset.x) {
    for (offset.y = -kRange; offset.y <= kRange; ++offset.y) {
      const Cell cell = CellAt(foe.place) + offset;
      const float gap = GapToGolem(foe, cell) - kBerth;
      if (gap <= 0) AddTimed(cell, landing, landing + kLookLag, _blow);
      const float risk = gap <= 0 ? _blow : _blow / 2;
      Add(cell, {std::max(gap / foe.speed, rested), kNever, risk, true});
    }
  }
}

}  // namespace ember::autoplay
