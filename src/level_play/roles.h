#pragma once

namespace ember {

// What the field asks of things that it doesn't know. Each is found with `Get<Role>()`.

// The brain of a bot, told by its spawn point whom it plays before it starts.
class IBot {
 public:
  virtual ~IBot() = default;
  virtual void SetIdentity(int botId, int mountId, int riderId) = 0;
};

// A mover that thorns hold back in a match; `SlowDown` does the bookkeeping.
class ISlowable {
 public:
  virtual ~ISlowable() = default;
  virtual void Slow(float duration, float multiplier, float additive) = 0;
};

// A `Damageable` that fire leaves alone.
class IFireproof {
 public:
  virtual ~IFireproof() = default;
};

// A captive: worth coins once it reaches a `CaptiveReward`.
class IRescuable {
 public:
  virtual ~IRescuable() = default;
};

// A spawn point of enemies. It is asked as a template, before it is in the scene.
class IEnemySpawnPoint {
 public:
  virtual ~IEnemySpawnPoint() = default;
  // An enemy two cells wide stands half a cell to the right of its map cell.
  virtual bool SpawnsWideEnemy() const = 0;
};

// On the object tagged "Panels". The exit calls it in every frame once the player has left.
class IVictoryPage {
 public:
  virtual ~IVictoryPage() = default;
  virtual void ShowVictory() = 0;
};

}  // namespace ember
