#pragma once

#include "platform/core/core.h"

namespace ember {

class BombExplosion;

// Lays a player's bombs. The local player's listens to the button tagged "ButtonBomb".
class ThrowBomb final : public Component {
 public:
  static constexpr float THROW_BOMB_COOLDOWN = 0.2f;

  // Whether no bomb lies on the cell of that position.
  static bool IsThisPlaceFree(const Vec3& position);

  void SetupBomb();
  // Repeats what another device has done, with `explosionDelayAdd` seconds added to the fuse.
  void SetupBombWithoutChecks(const Vec3& position, float explosionDelayAdd, int bombOwnerID);
  bool HasBombs() const;

  Template BombPref;

 private:
  void Start() override;

  BombExplosion& Lay(const Vec3& position);

  bool _isOnCooldown = false;
};

}  // namespace ember
