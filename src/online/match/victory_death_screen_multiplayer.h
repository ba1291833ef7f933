#pragma once

#include "game_state/game_data.h"
#include "platform/audio/audio_source.h"
#include "platform/core/core.h"
#include "platform/ui/text.h"
#include "screens/campaign/victory_death_screen.h"

namespace ember {

// The end of a match for the local player: pays for it, sends its statistics, and leads away
// either to another match or to the menu.
class VictoryDeathScreenMultiplayer final : public Component {
 public:
  // One page a match: once one shows, the other does not follow.
  void Show(VictoryDeathState state);
  void Hide();
  // Whether a result page shows.
  bool Shown() const { return panel && panel->ActiveSelf(); }
  void SendStats(bool win) const;

  void OnFindGame();
  void OnToMenuClick();

  Ref<GameObject> panel;
  Ref<GameObject> victoryScreen;
  Ref<GameObject> defeatScreen;
  Ref<GameObject> overlay;
  Ref<GameObject> hud;  // Unseen while a page shows.
  Ref<Text> victoryExperience;
  Ref<Text> victoryCoins;
  Ref<Text> defeatExperience;
  Sound victory;
  Sound failure;
  Ref<AudioSource> audioSource;

 private:
  void Start() override;
  // The game must not stay stopped in the scene after.
  void OnDestroy() override { GameData::SetPause(false); }

  void TakeLocalRiderOutOfPlay() const;
  void Open(GameObject& page, Sound sound);
  static void GainExperience(int experience);
};

}  // namespace ember
