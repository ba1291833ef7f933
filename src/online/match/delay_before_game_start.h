#pragma once

#include "platform/core/core.h"
#include "platform/ui/text.h"

namespace ember {

// The countdown before a match, with the game stopped and the music silent, and the time played
// since.
class DelayBeforeGameStart final : public Component {
 public:
  Ref<Text> Countdown;
  Ref<GameObject> WaitGameAnim;  // Shown while it counts.
  int Delay = 3;                 // Seconds.
  bool GameStarted = false;
  float TimeFromGameStart = 0;

 private:
  void Start() override;
  void OnDestroy() override;

  Routine CountDown();
  Routine CountPlayTime();
  // Silences the music, or gives it back, without touching the player's saved switch.
  void Silence(bool silent);

  bool _silenced = false;
};

}  // namespace ember
