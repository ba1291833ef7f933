#pragma once

#include <string>
#include <vector>

#include "game_state/grid/grid.h"
#include "level_play/damage/damageable.h"
#include "platform/audio/sound.h"

namespace ember {

// One row of a block's table of bonuses.
struct BonusData {
  std::string Name;
  int Probability = 0;  // Percent.
  ember::Template Template;
};

// The row that a draw from 0 to 1 falls on; row 0 if it falls on none.
int BonusRowAt(const std::vector<BonusData>& table, float draw);
// Rewrites the table as a match uses it: the second row never drops, and the others keep their
// proportions.
void NormaliseForMatch(std::vector<BonusData>& table);

// A block that burns. It may hide a bonus, or turn out to be TNT when the level starts.
class box_destroy final : public Component {
 public:
  // The bonus block on that cell, if there still is one.
  static Ref<box_destroy> FindBonusBlock(NavigationCell cell);

  void ChangeToTNT(float disThreshold);
  // Replaces the block with the bonus of that row, once.
  void SpawnBonus(int id);
  // The single-play draw, and the match draw, which rewrites the block's table for matches first.
  int GetID() const;
  int GetIDMultiplayer();
  // Takes it out of sight and out of the way while the server is asked for its bonus.
  void Hide();

  Template BlockTNTPref;
  float ProbabilityToSpawnTNT = 0;
  bool bonus_block = false;
  std::vector<BonusData> bonus;

 private:
  void Start() override;
  void OnDestructed(int dmgSourceID);

  bool _spawned = false;
};

// A block that explodes when it is hit.
class BlockTNT final : public Damageable {
 public:
  void Damage(int /*damage*/, int /*dmgSourceID*/) override { Explode(true); }
  void Explode(bool forced);

  Template AfterExpleff;   // It removes itself.
  Template ExplosionPref;  // One cell of fire.
  int ExplosionSize = 0;
  Sound BombExplosionAudio;

 private:
  bool _exploded = false;
};

// Marks a wall; rules know walls by their tag.
class Indestructable final : public Component {};

}  // namespace ember
