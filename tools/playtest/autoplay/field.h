#pragma once

#include "playtest/autoplay/grid.h"

// What the test player knows of the field at one moment. Times are seconds from that moment.
namespace ember::autoplay {

inline constexpr float kGolemSwingTime = 0.5f;

enum class Ground : std::uint8_t { Open, Wall, Block, Tnt, Bomb };

struct Bomb {
  Cell cell{0};
  int fire = 0;
  float fuse = 0;
};

struct Flame {
  Cell cell{0};
  float age = 0;
};

struct Bullet {
  Vec2 place{0};
  Cell way{0};
  float speed = 0;
};

struct Foe {
  enum class Kind { Biter, Chaser, Runner, Shooter, Ambusher, Lurker, Golem, Rival };

  bool Stands() const {
    return kind == Kind::Shooter || kind == Kind::Ambusher || kind == Kind::Lurker;
  }

  Kind kind = Kind::Biter;
  Vec2 place{0};
  Vec2 heading{0};  // Where its present leg ends.
  Cell facing{0};
  float speed = 0;
  float reach = 0;
  float alertDistance = 0;
  // An attack hurts `windUp` after it begins, and the next can begin `period` after it.
  float sinceAttack = kNever;
  float windUp = 0;
  float period = 0;
  float attackSpeed = 0;  // Of its bullets or its charge.
  bool charging = false;
  bool stunned = false;
  bool reachKnown = true;  // Whether the rider has learnt how far beyond its body it strikes.
};

// Something worth going to.
struct Prize {
  enum class Kind { Exit, Switch, Bonus, BonusBlock, Chest, Captive, Rival };

  Kind kind = Kind::Exit;
  Ref<GameObject> object;
  Cell cell{0};
};

struct Rider {
  Vec2 place{0};
  Cell cell{0};
  float speed = 0;
  int bombs = 0;  // Still to be laid.
  int fire = 0;
  float fuse = 0;
};

struct Field {
  Vec2i Size() const { return ground.Size(); }
  bool IsOpen(Cell cell) const { return ground[cell] == Ground::Open; }
  bool IsBreakable(Cell cell) const {
    return ground[cell] == Ground::Block || ground[cell] == Ground::Tnt;
  }
  bool HasThorns(Cell cell) const { return thornsIn[cell] <= 0; }
  // This field, had the rider just laid a bomb.
  Field WithBombLaid() const {
    Field laid = *this;
    laid.ground.At(rider.cell) = Ground::Bomb;
    laid.bombs.push_back({rider.cell, rider.fire, rider.fuse});
    return laid;
  }

  Rider rider;
  Grid<Ground> ground;
  Grid<float> thornsIn;  // When thorns will stand on a cell: 0 if they do, `kNever` without any.
  int tntFire = 0;
  std::vector<Bomb> bombs;
  std::vector<Flame> flames;
  std::vector<Bullet> bullets;
  std::vector<Foe> foes;
  std::vector<Prize> prizes;
};

}  // namespace ember::autoplay
