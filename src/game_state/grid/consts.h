#pragma once

#include "platform/core/core.h"

namespace ember {

// The measures of the grid, and the speeds and rewards that hold for a whole scene.
class Consts final : public Component {
 public:
  static constexpr float Step = 0.98f;    // Between the centres of neighbouring cells.
  static constexpr float ZShift = 0.01f;  // How much nearer each row is than the one above.
  static constexpr Vec2 CellSize{Step, Step};
  static constexpr Vec3 FarFarAway{999999, 999999, 999999};  // Where hidden things are parked.

  static constexpr int RATING_FOR_RANK = 400;
  static constexpr int RATING_FOR_BIG_STAR = 100;
  static constexpr int RATING_FOR_SMALL_LEFT_STAR = 200;
  static constexpr int RATING_FOR_SMALL_RIGHT_STAR = 300;

  // The one that started last. The first scene's lives for the whole run, so a scene needs its own
  // only to play by other numbers.
  static inline Ref<Consts> Instance;

  float BaseSpeedSingle = 0;
  float BaseSpeedMultiplayer = 0;
  float SpeedPerStatSingle = 0;
  float SpeedPerStatMultiplayer = 0;
  float SpeedAdditiveKoeff = 0;

  int LevelCompleteExpReward = 0;
  int WinNetworkGameReward = 0;    // Experience.
  int LooseNetworkGameReward = 0;  // Experience for a lost match.
  int WinNetworkGameCoins = 0;
  float RepeatRewardKoeff = 0;  // The share of its reward that a level pays again.

  int MaxNumberOfPlayersInMultiplayer = 0;
  int NumberOfMultiplayerLevels = 0;

 private:
  void Start() override { _replaced = std::exchange(Instance, *this); }
  void OnDestroy() override {
    if (Instance.Get() == this) Instance = _replaced;
  }

  Ref<Consts> _replaced;
};

}  // namespace ember
