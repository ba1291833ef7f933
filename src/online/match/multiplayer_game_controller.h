#pragma once

#include <vector>

#include "platform/core/core.h"
#include "platform/ui/text.h"

namespace ember {

class CharacterControl;
class DelayBeforeGameStart;
class VictoryDeathScreenMultiplayer;

// Runs a match in its scene: the clock once the countdown is over, the end of the match for the
// local player, and in a bots match the victory once no bot is left.
class MultiplayerGameController final : public Component {
 public:
  // From the start of a bots match, how long it is left unwon, and how often it is tested then.
  static constexpr float kFirstVictoryTest = 10;
  static constexpr float kVictoryTestInterval = 0.2f;
  static constexpr float kDelayBeforeWin = 1;

  static inline Ref<MultiplayerGameController> Instance;
  // The current match runs wholly on this device.
  static inline PerBoot<bool> GameWithBots;
  // The bots of the current bots match; it is won once none of them exists.
  static inline PerBoot<std::vector<Ref<GameObject>>> Bots;

  // The time left, as the game server tells it. A 0 during the countdown ends the clock after it.
  void SetGameTimer(int time);
  // The victory page, a moment later.
  void ShowWin();

  // The local character, once it exists.
  Ref<CharacterControl> CharControl();
  // Whole seconds of play since the countdown.
  int TimeFromGameStart() const;

  int Kills = 0;
  float GameTime = 90;         // Of a bots match, in seconds.
  float DelayBeforeDeath = 2;  // From the local death to the defeat page.
  Ref<VictoryDeathScreenMultiplayer> VDScreenMultiplayer;
  Ref<Text> GameTimer;
  Ref<GameObject> clockPlate;  // Shown anew, and so shaken, when the time runs out.
  Color calmColour;
  Color hurryColour;  // In the last ten seconds.
  Ref<DelayBeforeGameStart> WaitStartGame;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  bool Started() const;
  void ShowTime(int seconds, bool hurry);
  void RunOut();
  Routine BotsClock();
  Routine WatchBots();
  Routine Defeat();
  Routine Victory();

  Ref<CharacterControl> _charControl;
  bool _timerFinish = false;
  bool _timerStarted = false;
  bool _gameOver = false;
  bool _deathSeen = false;
  bool _ranOutEarly = false;  // The server's clock reached 0 during the countdown.
};

}  // namespace ember
