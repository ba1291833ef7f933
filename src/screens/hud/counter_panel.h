#pragma once

#include <vector>

#include "level_play/roles.h"
#include "platform/core/core.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ember {

class CharacterControl;
class SimpleInventory;
class VictoryDeathScreen;

// The local player's character; empty until it has spawned.
Ref<CharacterControl> LocalPlayer();
// The same, but also empty while it is dead.
Ref<CharacterControl> LivingPlayer();

// Shows the player's stats, and opens the result screen when the level is won or lost.
class panels final : public Component, public IVictoryPage {
 public:
  void ShowVictory() override;
  void restart();
  void SetTransparent(float alpha);

  Ref<VictoryDeathScreen> victoryDeathScreen;  // None in a match.
  Ref<Text> char_speed;
  Ref<Text> char_num_bomb;
  Ref<Text> char_size_boom;  // The fire length.
  float interval = 0;        // From a death to the defeat page.
  std::vector<Ref<Image>> ControlsImages;

 private:
  void Start() override;
  void Update() override;
  void ShowStats(int speed, int bombs, int fire);
  bool IsDefeatDue() const;
  Routine AwaitDefeat();

  Ref<CharacterControl> char_scripts;
};

// Pulses a stat's icon when the stat changes, one icon at a time.
class StatsAnimController final : public Component {
 public:
  void InitOlds();

  Ref<GameObject> Speed;
  Ref<GameObject> ExplosionSize;
  Ref<GameObject> BombsCount;

 private:
  struct Watched {
    Ref<GameObject> icon;
    int SimpleInventory::*stat;
    int old;
  };

  void Start() override { StartRoutine(Watch()); }
  Routine Watch();
  Routine Pulse(Ref<GameObject> icon);

  float _maxScaleMult = 1.5f;
  Ref<SimpleInventory> _stats;
  std::vector<Watched> _watched;
};

}  // namespace ember
