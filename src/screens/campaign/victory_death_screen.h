#pragma once

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/core.h"
#include "platform/services/rewarded_video.h"
#include "platform/ui/text.h"

namespace ember {

class LevelInfo;

enum class VictoryDeathState { Victory, Death };

// The end of a campaign level: pays for a victory and prices a second chance after a defeat. Its
// object carries a `PausesGame`, and is active only while one of the two pages shows.
class VictoryDeathScreen final : public Component {
 public:
  // Does nothing if that page is already showing.
  void Show(VictoryDeathState state);
  void Hide();
  void SetNextLevelEnabled();
  void ResurrectPlayer();
  void UpdateContinueCostText();
  bool IsDoublePrizeTaken() const;

  void OnUpgradeClick();
  void OnAgainClick();
  void OnContinueClick();
  void OnToMapClick();
  void OnRestartClick();
  void OnToMenuClick();
  void OnDoubleClick();
  void OnWatchToContinueClick();
  void OnPayToContinueClick();

  void AdsToReviveHandler(ShowResult result);
  void DoublePrizeHandler(ShowResult result);

  std::string revivePlacementId{RewardedVideo::kPlacement};
  std::string doublePrizePlacementId{RewardedVideo::kPlacement};
  Ref<GameObject> victoryScreen;
  Ref<GameObject> defeatScreen;
  Ref<GameObject> hud;      // Unseen while a page shows.
  Ref<GameObject> overlay;  // The dimmer.
  Ref<GameObject> FinishGameScreen;
  Ref<GameObject> OfferGoToShopScreen;
  Ref<GameObject> showAdsButton;
  Ref<GameObject> upgradeBtn;
  Ref<Text> continueCost;
  Ref<Text> levelRewardText;
  Sound victory;
  Sound failure;
  Ref<AudioSource> audioSource;
  std::string mapScene;
  std::string menuScene;

 private:
  void ShowDefeat();
  void ShowVictory();
  void PayExperience();
  void PayCoins(int timesShown, std::string_view trace);
  int DoublePrizeOrder() const;

  Ref<LevelInfo> _wonLevel;
  bool _nextLevelSet = false;
};

// The panel that tells the player that they cannot pay.
class OfferGoToShopControl final : public Component {
 public:
  void Close();
};

}  // namespace ember
