#pragma once

#include "platform/audio/audio_source.h"
#include "platform/audio/sound.h"
#include "platform/core/core.h"
#include "platform/physics/collider.h"

// An early bomb whose fire found its reach by growing four boxes, one in each direction, until
// they met a wall or block. The game's bombs are `BombExplosion`; nothing refers to these.
namespace ember {

class CharacterControl;

// The bomb's centre: it learns the player's fire length.
class inst_boom final : public Component {
 public:
  // Keeps the player's controls and fire length once the player is found.
  void size_bomb_boom();

  Ref<GameObject> character;
  Ref<CharacterControl> char_script;
  int size_boom = 0;
  bool inst_fire = false;  // Nothing sets it.
  Ref<AudioSource> audio;

 private:
  void Start() override;
  void Update() override { size_bomb_boom(); }
};

// One direction of the bomb: a box that grows, then lays fire along its reach after a while.
class boxColl_bomb final : public Component {
 public:
  enum Direction { kUp, kDown, kRight, kLeft };

  static constexpr float kReachOfSize = 0.9f;  // Growth stops this far, in fire lengths.
  static constexpr float kPieceSpacing = 0.97f;
  static constexpr float kFirstPiece = 0.485f;  // From the box's object.
  static constexpr float kShortest = 0.7f;      // A reach below this lays no fire.
  static constexpr float kBlockStep = 0.9f;     // How far a block draws the box on.

  void inst_fire();
  void CreateFire() {}

  Ref<BoxCollider> bc;
  float size_y = 0, size_x = 0;
  float i_y = 0, j_y = 0;  // Growth per frame of the size and the offset.
  float i_x = 0, j_x = 0;
  float offset_y = 0, offset_x = 0;
  bool yes = false;     // Growth has stopped.
  bool attack = false;  // Not used.
  int size_bomb = 0;
  Template fire1, fire2, centr_fire;  // Inner pieces, the end piece, the centre.
  Ref<GameObject> bomb;
  bool g = false;  // The fire is placed.
  int dir = kUp;
  float interval = 2;
  bool go = false;
  Ref<inst_boom> boom_scripts;
  bool f = false;
  int collision = 0;  // Not used.
  bool flag_boom = false;
  bool makeSound = false;
  Sound boomSound;
  bool fireCreated = false;

 private:
  void Start() override { bc = Get<BoxCollider>(); }
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  Routine Fire();
  void Grow();
  float Along() const;
};

}  // namespace ember
