#include "online/match/delay_before_game_start.h"

#include "game_state/game_data.h"

namespace ember {

void DelayBeforeGameStart::Start() { StartRoutine(CountDown()); }

void DelayBeforeGameStart::OnDestroy() {
  // Leaving during the countdown must not leave the music off.
  if (_silenced) Silence(false);
}

void DelayBeforeGameStart::Silence(bool silent) {
  _silenced = silent;
  GameData::OnMusicEnabled.Raise(!silent && GameData::MusicEnabled());
}

Routine DelayBeforeGameStart::CountDown() {
  GameStarted = false;
  GameData::SetPause(true);
  if (WaitGameAnim) WaitGameAnim->SetActive(true);
  Silence(true);
  int left = Delay;
  for (; left > 0; --left) {
    if (Countdown) Countdown->SetNumber(left);
    co_await RealSeconds{1};
  }
  if (Countdown) Countdown->SetNumber(left);
  GameData::SetPause(false);
  if (WaitGameAnim) WaitGameAnim->SetActive(false);
  GameStarted = true;
  Silence(false);
  TimeFromGameStart = 0;
  StartRoutine(CountPlayTime());
}

Routine DelayBeforeGameStart::CountPlayTime() {
  while (true) {
    co_await NextFrame{};
    // A frame of game time: it stands still while the game is paused.
    if (Time::Scale() > 0) TimeFromGameStart += Time::RealDelta();
  }
}

}  // namespace ember
