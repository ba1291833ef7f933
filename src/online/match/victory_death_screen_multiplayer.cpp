/*
 * Shows the local player's result page and settles the match for them. Show opens the panel, takes
 * the rider out of play, opens the page, pays the reward set in Consts, and reports the result to
 * the master server and to analytics. The two button handlers then leave the match and load the
 * next scene. Hide brings back the hud and ends the pause that a page may have set.
 */
#include "online/match/victory_death_screen_multiplayer.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/catalogue/mounts.h"
#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "game_state/grid/consts.h"
#include "game_state/startup/loading_screen.h"
#include "game_state/startup/scenes.h"
#include "level_play/match_link.h"
#include "level_play/player/movement.h"
#include "level_play/player/player_health.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/prepare_net_game.h"
#include "online/matchmaking/matchmaking_client.h"
#include "screens/mounts/mount_screen.h"

namespace ember {

void VictoryDeathScreenMultiplayer::Start() { Hide(); }

void VictoryDeathScreenMultiplayer::Hide() {
  // Hidden from the start, it leaves the countdown's pause alone.
  const bool shown = panel->ActiveSelf();
  if (hud) hud->tint.a = 1;
  for (const auto& part : {overlay, victoryScreen, defeatScreen, panel}) {
    if (part) part->SetActive(false);
  }
  // `shown` had to be read before the loop closed the panel; read here, it would be false and the
  // game would stay paused.
  if (shown) GameData::SetPause(false);
}

void VictoryDeathScreenMultiplayer::Show(VictoryDeathState state) {
  // This also keeps the reward and the statistics to one time: a rider who dies after winning is
  // neither paid again nor counted as a loss.
  if (victoryScreen->ActiveSelf() || defeatScreen->ActiveSelf()) return;
  // Hide lifts the pause only if it finds the panel open, so the panel must be open whenever Show
  // has paused the game.
  panel->SetActive(true);
  TakeLocalRiderOutOfPlay();
  const Consts& consts = *Consts::Instance;
  const int mount = GameData::MountID();
  const int rarity = ExtUtils::GetMountRarity(mount);
  if (state == VictoryDeathState::Death) {
    Open(*defeatScreen, failure);
    GainExperience(consts.LooseNetworkGameReward);
    if (defeatExperience)
      defeatExperience->SetValue(fmt::format("+{}", consts.LooseNetworkGameReward));
    SendStats(false);
    FirebaseHelper::PlayerLoose(mount, rarity);
  } else {
    Open(*victoryScreen, victory);
    GainExperience(consts.WinNetworkGameReward);
    GameData::SetCoins(GameData::Coins() + consts.WinNetworkGameCoins);
    if (victoryExperience)
      victoryExperience->SetValue(fmt::format("+{}", consts.WinNetworkGameReward));
    if (victoryCoins) victoryCoins->SetValue(fmt::format("+{}", consts.WinNetworkGameCoins));
    SendStats(true);
    FirebaseHelper::PlayerWin(mount, rarity);
  }
  if (overlay) overlay->SetActive(true);
}

// Online the field is every device's, and plays on under the page until the rain that the server
// has sent is over, so that all of them end alike. Only the local rider leaves play: it stands
// still and nothing hurts it, so that no device hears of a hit or a death after its result.
// Elsewhere the game stops.
void VictoryDeathScreenMultiplayer::TakeLocalRiderOutOfPlay() const {
  if (CurrentPlayMode() != PlayMode::WithPlayers) return GameData::SetPause(true);
  const Ref<GameObject> rider = LocalCharacter();
  if (!rider) return;
  if (const auto movement = rider->Get<CharacterMovementControl>()) movement->Freeze = true;
  if (const auto health = rider->Get<PlayerHealth>()) health->Immortal = true;
}

void VictoryDeathScreenMultiplayer::Open(GameObject& page, Sound sound) {
  // Made transparent, not inactive, so the hud object itself stays active; Hide sets the alpha
  // back to 1.
  if (hud) hud->tint.a = 0;
  page.SetActive(true);
  if (audioSource) audioSource->PlayOneShot(sound);
}

void VictoryDeathScreenMultiplayer::GainExperience(int experience) {
  GameData::SetPlayerExp(GameData::PlayerExp() + experience);
  // The level follows from the new total, so the experience must be stored first.
  GameData::SetPlayerLevel(ExtUtils::ExpToLevel(GameData::PlayerExp()));
}

void VictoryDeathScreenMultiplayer::SendStats(bool win) const {
  // Without a match controller the result still goes out, with 0 kills and a time of 0.
  const Ref<MultiplayerGameController> match = MultiplayerGameController::Instance;
  const MMContainer::PlayerStatsQuick stats{.Guid = MyClient::GUID(),
                                            .Date = Time::Today(),
                                            .Result = win,
                                            .Kills = match ? match->Kills : 0,
                                            .MountID = GameData::MountID(),
                                            .TotalTime = match ? match->TimeFromGameStart() : 0};
  if (MatchmakingClient::Instance) MatchmakingClient::Instance->SendQuickMatchStatistics(stats);
}

void VictoryDeathScreenMultiplayer::OnFindGame() {
  PrepareNetGame::LeaveMatch();
  MountScreenController::SelectMountOption = false;
  LoadingScreen::LoadScene(Scenes::MOUNT_SCREEN, true);
}

void VictoryDeathScreenMultiplayer::OnToMenuClick() {
  PrepareNetGame::LeaveMatch();
  // OnFindGame does not clear this flag itself, since it leads to another match.
  GameData::SetMultiplayer(false);
  LoadingScreen::LoadScene(Scenes::MENU, true);
}

}  // namespace ember
