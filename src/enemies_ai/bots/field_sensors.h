#pragma once

#include "game_state/grid/grid.h"
#include "level_play/bombs/bomb.h"
#include "level_play/bonuses/bonus.h"
#include "level_play/navigation/pathfinding.h"

namespace ember {

// Those that still exist, by distance from a place; equally near ones keep their order.
template <class T>
std::vector<Ref<T>> NearestFirst(std::vector<Ref<T>> things, const Vec3& from) {
  std::erase(things, nullptr);
  std::ranges::stable_sort(
      things, {}, [&](const Ref<T>& thing) { return glm::distance(thing->Position(), from); });
  return things;
}

// A bot's access to the navigation grid that all bots share.
class BotMemoryControl final : public Component {
 public:
  static const Grid& GetMergedGrid();
  // Empty if there is no way, and for the cell that the bot stands on.
  std::vector<Vec3> PathTo(const Vec3& goal) const;
};

// Keeps track of the bombs on the field, and tells which of them threaten the bot.
class FirelineSensor final : public Component {
 public:
  // Its cell will burn.
  bool OnFireline() const;
  // Every threatening bomb has been lying long enough for the bot to cover half a cell.
  bool CanLeaveFireline(float mySpeed) const;

  // A rough test, which takes no notice of walls.
  bool Threatens(Ref<BombExplosion> bomb) const;
  bool OnLineWithBomb(const Vec3& bombPos) const;
  bool CloseEnough(const BombExplosion& bomb) const;
  // The threatening bombs, nearest first.
  std::vector<Ref<BombExplosion>> GetBombsExplosions() const;
  Ref<GameObject> GetBomb() const;

  // Despite the name, the bomb's age.
  static float TimeBeforeExplosionHitsMe(const BombExplosion& bomb);
  std::vector<Vec3> ClosestCellCenters() const { return {Position()}; }

  // As of the last look; a bomb of the rain is an empty entry.
  std::vector<Ref<BombExplosion>> Bombs;

 private:
  void Start() override { StartRoutine(Watch()); }
  Routine Watch();
};

// Keeps track of the bonuses that lie on the field.
class BonusSensor final : public Component {
 public:
  bool BonusInView() const { return !Bonuses.empty(); }
  // Where the nearest one lies that is still there and that the bot can walk to.
  std::optional<Vec3> NearestReachable() const;

  std::vector<Ref<BaseBonus>> Bonuses;  // As of the last look.

 private:
  void Start() override { StartRoutine(Watch()); }
  Routine Watch();
};

// Finds the cells that a bot can stand on.
class BlockingSensor final : public Component {
 public:
  static constexpr std::array Faces{Vec3{-1, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, -1, 0}};
  static constexpr std::array Diagonals{Vec3{-1, 1, 0}, Vec3{1, 1, 0}, Vec3{1, -1, 0},
                                        Vec3{-1, -1, 0}};

  // The passable neighbours, in the order of `Faces`.
  std::vector<Vec3> FindFreeFacesAroundPos(const Vec3& pos) const;
  // The cells that the known bombs would burn.
  std::vector<Vec3> GetFirelines() const;
};

}  // namespace ember
