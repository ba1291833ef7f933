#pragma once

#include <vector>

#include "level_play/damage/base_character.h"
#include "platform/audio/sound.h"

namespace ember {

class CharacterControl;
class NavObject;

// A bomb of a player or a bot: its fuse, its blast, and the warning that it gives to bots.
class BombExplosion final : public Component {
 public:
  // The cells that its fire would cover now.
  std::vector<Vec3> GetFirelines() const;

  void ForceExplode();
  void Explode(bool forced);

  Template BombAfterExplosionEff;
  Template ExplosionPref;  // One cell of fire.
  Sound BombExplosionAudio;
  float ExplosionInterval = 0;  // The fuse.

  // Set by whoever lays it. The owner's `SimpleInventory` gets the bomb back.
  int ExplosionSize = 0;
  bool IsBot = false;
  Ref<CharacterControl> PlayerComp;
  Ref<BaseCharacter> BotComp;

  float InstTime = 0;  // When the fuse was lit.

 private:
  void Start() override;

  Routine WaitAndExplode();
  Routine UpdPenalties();
  void ResetDangerArea();
  void ReturnToOwner() const;

  bool _exploded = false;
  std::vector<Ref<NavObject>> _dangerArea;
};

// Lets fire set its bomb off.
class BombDestructable final : public Damageable {
 public:
  void Damage(int /*damage*/, int /*dmgSourceID*/) override {
    Get<BombExplosion>()->ForceExplode();
  }
};

// A bomb of the rain that ends a match: it is announced, lands and explodes, owned by nobody.
class ApocalypseBombExplosion final : public Component {
 public:
  void Explode(bool forced);

  Ref<GameObject> Bomb;   // A child, inactive until it has landed.
  Template ExplosionEff;  // One cell of fire.
  Template AfterExplosionEff;
  Template SpawnEff;
  float ExplosionInterval = 0;
  int ExplosionSize = 0;
  Sound BombExplosionAudio;

 private:
  void Start() override { StartRoutine(FallAndExplode()); }

  Routine FallAndExplode();

  // Two fires that reach it in one frame would otherwise set it off twice.
  bool _exploded = false;
};

// Lets fire set off the rain bomb on or above its object.
class ApocalypseBombDestructable final : public Damageable {
 public:
  void Damage(int damage, int dmgSourceID) override;
};

}  // namespace ember
