#pragma once

#include <vector>

#include "level_play/damage/damageable.h"
#include "platform/physics/physics.h"

namespace ember {

class CharacterControl;

// Works out which cells the fire of its object reaches.
class CheckObstacles final : public Component {
 public:
  // Its own cell, then up, down, left and right as far as the first wall (left out) or block or
  // bomb (included). A direction without any of them gives no cell.
  std::vector<Vec3> GetPositions() const;
  // Those of them that are at most `size` cells away.
  std::vector<Vec3> GetPositionsWithin(int size) const;

  // The first of a ray's hits, nearest first, that stops fire.
  Ref<GameObject> GetFirstObstacle(const std::vector<RayHit>& hits) const;

  // Puts fire on those cells. A forced blast leaves out its own: what set it off burns there.
  void SpreadFire(const Template& fire, int size, bool forced,
                  Ref<CharacterControl> thrower = nullptr) const;

 private:
  bool StopsFire(const GameObject& object) const;
};

// One cell of fire. It hurts what it touches for a moment, and then dies down.
class FireLine final : public Component {
 public:
  static constexpr int OTHER_DAMAGE_SOURCE_ID = DamageSourceId::kUnownedFire;

  bool FakeExplosion = false;              // It never hurts.
  float ExplosionTime = 1;                 // How long it stays once it has stopped hurting.
  Ref<CharacterControl> CharWhoThrowBomb;  // Only in a match.

 private:
  void Start() override { StartRoutine(Burn()); }
  void OnTriggerEnter(Collider& other) override;

  Routine Burn();
  void HitOnline(Damageable& target) const;
  int ThrowerId() const;
  // The thrower's id whether or not it still lives; -2 if nobody threw it.
  int ThrowersCard() const;

  bool _detect = true;
  float _damageDealingTime = 0.3f;
};

}  // namespace ember
