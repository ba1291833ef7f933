#pragma once

#include <vector>

#include "game_state/catalogue/mounts.h"
#include "platform/ui/image.h"

namespace ember {

// The row of hearts on a mount's card.
class HealthCardUI final : public Component {
 public:
  void SetHealth(int health);

  Sprite Healthy;
  Sprite Broken;
  std::vector<Ref<Image>> Hearts;
};

// Shows the league of the current mount.
class LeagueController final : public Component {
 public:
  enum class League { None, First, Second, Third, Forth, Fifth };

  static int GetLeague(int mountID) { return ExtUtils::GetLeague(mountID); }

  Ref<Image> CurrentIcon;
  std::vector<Sprite> LeaguesIcons;  // From the first league on.

 private:
  void Start() override;
};

// Shows an arrow while the player can pay for the next level of the current mount.
class MountUpdateIndicatorController final : public Component {
 public:
  Ref<GameObject> Arrow;

 private:
  void Start() override { StartRoutine(Watch()); }
  Routine Watch();
};

// Explains a stat for a moment, one at a time.
class StatsInfoShow final : public Component {
 public:
  void ShowSpeedInfo() { Show(SpeedInfo); }
  void ShowExplosionSizeInfo() { Show(ExplosionSizeInfo); }
  void ShowBombsCountInfo() { Show(BombsCountInfo); }

  Ref<GameObject> SpeedInfo;
  Ref<GameObject> ExplosionSizeInfo;
  Ref<GameObject> BombsCountInfo;

 private:
  void OnDisable() override { Hide(); }
  void Show(Ref<GameObject> hint);
  void Hide();

  float _interval = 2;
  Ref<GameObject> _shown;
};

}  // namespace ember
