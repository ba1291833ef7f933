#pragma once

#include "level_play/field/probes.h"

namespace ember {

// Tells the golem when something in its reach calls for a blow, and deals the blows.
class AttackTrigger final : public Component {
 public:
  using Impact = std::function<void(const Vec3&)>;

  // Swings at the first `n` things in reach that can be damaged, and returns where they stand.
  // Those still in reach when the blow lands are hit, and reported to `doDamageCb`.
  std::vector<Vec3> DestroyDamageablesInView(int n, const Impact& doDamageCb);

  Ref<VisitorDetector> closeDetector;
  // Whether blocks call for a blow too.
  bool attackDestructable = false;
  bool obstacleInView = false;
  // As of the last physics step.
  bool attack = false;
  bool follow = false;

 private:
  void FixedUpdate() override;
  Routine Blow(Ref<GameObject> target, Impact doDamageCb);
};

// A lighter blow that needs no sensor: it hits the nearest one or two things under or before the
// golem.
class BigEnemyAttack final : public Component {
 public:
  void Attack(const Vec3& facing, float delay);

  float CARangeUnder = 0;
  float CARangeFront = 0;
  // The width of the arc in front, in degrees.
  float CAAngle = 0;

 private:
  bool Reaches(const Vec3& offset, const Vec3& facing) const;
};

}  // namespace ember
