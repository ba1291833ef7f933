/*
 * Drives the clock and the end of a match from a few flags that Update and the routines share. The
 * clock has two sources: BotsClock counts down here in a bots match, and SetGameTimer takes the
 * server's times online. Both end in RunOut, which starts the apocalypse and sets _timerFinish, so
 * that no clock starts again. The result pages come from delayed routines, Defeat after the local
 * death and Victory after ShowWin.
 */
#include "online/match/multiplayer_game_controller.h"

#include "level_play/player/character_control.h"
#include "level_play/player/player_health.h"
#include "online/client/my_client.h"
#include "online/match/delay_before_game_start.h"
#include "online/match/time_to_death.h"
#include "online/match/victory_death_screen_multiplayer.h"

namespace ember {
namespace {

// From here on the clock turns red.
constexpr int kHurryBots = 9;  // Below 10.
constexpr int kHurryOnline = 9;

}  // namespace

void MultiplayerGameController::OnCreate() { Instance = *this; }

void MultiplayerGameController::Start() {
  if (!GameWithBots) return;
  // The whole time, until the clock starts.
  ShowTime(static_cast<int>(GameTime), false);
  StartRoutine(WatchBots());
}

void MultiplayerGameController::Update() {
  const Ref<CharacterControl> local = CharControl();
  // _deathSeen lets Defeat start only once, since the character stays dead over many frames. A
  // result page that already shows rules it out as well.
  if (local && local->IsDead() && !_deathSeen && VDScreenMultiplayer &&
      !VDScreenMultiplayer->Shown()) {
    _deathSeen = true;
    StartRoutine(Defeat());
  }
  // Must stand before the bots clock: RunOut sets _timerFinish, so the next line starts no clock
  // in the same frame.
  if (Started() && _ranOutEarly && !_timerFinish) RunOut();
  if (Started() && !_timerFinish && !_timerStarted && GameWithBots) StartRoutine(BotsClock());
}

Ref<CharacterControl> MultiplayerGameController::CharControl() {
  if (!_charControl && MyClient::MyCharacter) {
    _charControl = MyClient::MyCharacter->Get<CharacterControl>();
  }
  return _charControl;
}

int MultiplayerGameController::TimeFromGameStart() const {
  return WaitStartGame ? static_cast<int>(WaitStartGame->TimeFromGameStart) : 0;
}

bool MultiplayerGameController::Started() const {
  return WaitStartGame && WaitStartGame->GameStarted;
}

void MultiplayerGameController::ShowTime(int seconds, bool hurry) {
  if (!GameTimer) return;
  // 75 seconds become 01:15. The colour is only ever turned to the hurry colour, so a later call
  // without hurry leaves it as it is.
  GameTimer->SetValue(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  if (hurry) GameTimer->style.color = hurryColour;
}

void MultiplayerGameController::RunOut() {
  ShowTime(0, false);
  if (clockPlate) {
    // Off and on again, so that the plate is activated anew even if it was already active.
    clockPlate->SetActive(false);
    clockPlate->SetActive(true);
  }
  if (TimeToDeath::Instance) TimeToDeath::Instance->StartApocalypse();
  _timerFinish = true;
  _timerStarted = false;
}

Routine MultiplayerGameController::BotsClock() {
  _timerStarted = true;
  for (int left = static_cast<int>(GameTime); left > 0 && !_gameOver; --left) {
    ShowTime(left, left <= kHurryBots);
    co_await Seconds{1};
  }
  RunOut();
}

void MultiplayerGameController::SetGameTimer(int time) {
  Log::Debug("!!!MultipleerGameController.SetGameTimer");
  // While BotsClock runs, or once the time is up, times from outside are ignored.
  if (_timerFinish || _timerStarted) return;
  if (!Started()) {
    // The server says 0 once, and the countdown may still be running: the end waits for it.
    if (time <= 0) _ranOutEarly = true;
    return;
  }
  if (time <= 0) return RunOut();
  Log::Debug("!!!MultipleerGameController, time > 0");
  if (_gameOver || !GameTimer) return;
  Log::Debug("!!!MultipleerGameController.GameTimer = {}", GameTimer->Object().Name());
  Log::Debug("!!!MultipleerGameController.GameTimer.text = {}", GameTimer->Value());
  ShowTime(time, time <= kHurryOnline);
}

// Once named the winner, the rider is out of danger, though its page comes a moment later.
void MultiplayerGameController::ShowWin() {
  if (const Ref<CharacterControl> local = CharControl()) local->health->Immortal = true;
  StartRoutine(Victory());
}

Routine MultiplayerGameController::Victory() {
  co_await Seconds{kDelayBeforeWin};
  if (VDScreenMultiplayer) VDScreenMultiplayer->Show(VictoryDeathState::Victory);
}

Routine MultiplayerGameController::Defeat() {
  co_await Seconds{DelayBeforeDeath};
  if (VDScreenMultiplayer) VDScreenMultiplayer->Show(VictoryDeathState::Death);
  _gameOver = true;
}

Routine MultiplayerGameController::WatchBots() {
  co_await Seconds{kFirstVictoryTest};
  // A destroyed bot's reference tests false. An empty list would count as a victory too, so the
  // bots must be in it before the first wait is over.
  while (std::ranges::any_of(*Bots, [](const Ref<GameObject>& bot) { return bool(bot); })) {
    co_await Seconds{kVictoryTestInterval};
  }
  ShowWin();
}

}  // namespace ember
