#pragma once

#include "platform/audio/sound.h"
#include "platform/core/core.h"

namespace ember {

// The shooter's bullet: it flies straight and bursts on a wall, a block, the player or a captive.
class bulet final : public Component {
 public:
  enum class BulletState { bullet_start, bullet_fly, bullet_explode };

  Vec2 dir{0};
  float speed = 0;
  // Set once it has burst.
  bool boom = false;
  // Seconds from the burst to its removal.
  float interval = 0;
  Sound create;
  Sound explosion;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  void Show(BulletState state);
  Routine Explode();

  bool _setDir = false;
};

}  // namespace ember
