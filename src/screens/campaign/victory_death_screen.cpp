/*
 * Runs the two pages that end a level and carries out their buttons. `Show` opens a page and does
 * its bookkeeping once: a defeat counts the death and decides which offers appear, while a victory
 * saves progress, pays, and moves `GameData` on to the next level. From then on the current level
 * is the one to come, so later steps about the victory use `_wonLevel`. Video offers end in a
 * handler that receives the result, and every revival goes through `ResurrectPlayer`, which hides
 * the screen again.
 */
#include "screens/campaign/victory_death_screen.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/catalogue/content_dictionary.h"
#include "game_state/catalogue/levels.h"
#include "game_state/catalogue/mounts.h"
#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "game_state/grid/consts.h"
#include "game_state/routines/timer.h"
#include "game_state/startup/loading_screen.h"
#include "game_state/startup/scenes.h"
#include "level_play/field/rewards.h"
#include "level_play/player/character_control.h"
#include "screens/campaign/ads_controller.h"
#include "screens/campaign/video_buttons.h"
#include "screens/hud/counter_panel.h"
#include "screens/mounts/mount_screen.h"

namespace ember {
namespace {

using AdsType = AdsController::AdsType;

constexpr int kDeathsWithVideo = 3;

// A new land is entered by way of the mount screen.
bool BeginsALand(const LevelInfo& level) {
  return level.levelName == "11" || level.levelName == "21";
}

}  // namespace

void VictoryDeathScreen::Show(VictoryDeathState state) {
  const bool won = state == VictoryDeathState::Victory;
  GameObject& page = won ? *victoryScreen : *defeatScreen;
  Object().SetActive(true);
  // Going on would count the death or pay for the victory a second time.
  if (page.ActiveSelf()) return;
  // Only the tint's alpha changes, so the object itself stays active.
  hud->tint.a = 0;
  overlay->SetActive(true);
  page.SetActive(true);
  if (audioSource) audioSource->PlayOneShot(won ? victory : failure);
  if (won) {
    ShowVictory();
  } else {
    ShowDefeat();
  }
}

void VictoryDeathScreen::Hide() {
  hud->tint.a = 1;
  // `Show` looks at each page's own active flag, so switching off the parent alone would block the
  // next showing.
  for (const auto& part : {overlay, victoryScreen, defeatScreen}) part->SetActive(false);
  Object().SetActive(false);
}

void VictoryDeathScreen::ShowDefeat() {
  FirebaseHelper::LevelFailed(*GameData::CurrentLevel());
  GameData::SetTrialCount(GameData::TrialCount() + 1);
  GameData::SetGlobalTrials(GameData::GlobalTrials() + 1);
  UpdateContinueCostText();
  // The count already includes this death. Deaths 1 to 3 leave the video on offer; the fourth
  // marks it as used, which hides its button, and offers an upgrade if the mount has one.
  const bool struggling = GameData::TrialCount() > kDeathsWithVideo;
  if (struggling) AdsController::SetWatchedHere(AdsType::WatchToResurrect, true);
  showAdsButton->SetActive(!AdsController::WatchedHere(AdsType::WatchToResurrect));
  upgradeBtn->SetActive(struggling && GameData::Mount()->upgrade);
}

void VictoryDeathScreen::UpdateContinueCostText() {
  continueCost->SetNumber(GameData::GetContinueCostOfLevel(GameData::CurrentLevel()));
}

void VictoryDeathScreen::ShowVictory() {
  // Kept because `SetNextLevelEnabled` replaces the current level below.
  _wonLevel = GameData::CurrentLevel();
  const LevelSettings settings = _wonLevel->Settings();
  // Has to be asked before the level is marked as completed, or the first victory would go
  // unnoticed.
  if (!settings.Completed()) FirebaseHelper::LevelFinishedOnce(*_wonLevel);
  settings.SetCompleted(true);
  FirebaseHelper::LevelFinished(*_wonLevel);
  // Asked before `PayCoins`, which marks the reward as given, so experience is paid only while
  // that mark is unset.
  if (!settings.RewardGiven()) PayExperience();
  PayCoins(1, "GOT COINS");
  // The level must be saved as completed by now. The flag keeps another victory on this screen
  // from skipping a level, until `OnContinueClick` clears it.
  if (!_nextLevelSet) SetNextLevelEnabled();
}

void VictoryDeathScreen::PayExperience() {
  GameData::SetPlayerExp(GameData::PlayerExp() + Consts::Instance->LevelCompleteExpReward);
  const int level = ExtUtils::ExpToLevel(GameData::PlayerExp());
  // The level follows from the total experience, so one payment may raise it by more than one.
  if (level != GameData::PlayerLevel()) {
    FirebaseHelper::LevelUp(level);
    GameData::SetPlayerLevel(level);
  }
  Log::Debug("EXP = {}  LVL = {}", GameData::PlayerExp(), level);
}

void VictoryDeathScreen::PayCoins(int timesShown, std::string_view trace) {
  const Ref<LevelReward> reward = _wonLevel->Get<LevelReward>();
  if (!reward || !reward->Enabled() || reward->TotalCoins() == 0) return;
  FirebaseHelper::LevelReward(reward->TotalCoins());
  // `timesShown` changes only the text. With a reward of 50, the victory pays 50 and shows 50; the
  // video then pays another 50 and shows 100.
  levelRewardText->SetNumber(reward->TotalCoins() * timesShown);
  reward->Apply();
  reward->SetRewardGiven(true);
  Log::Debug("{}  {}", trace, reward->TotalCoins());
}

void VictoryDeathScreen::SetNextLevelEnabled() {
  _nextLevelSet = true;
  const Ref<LevelInfo> level = GameData::CurrentLevel();
  if (!level || !level->Settings().Completed())
    return Log::Debug("Current level is not completed!");
  const Ref<LevelInfo> next = ContentDictionary::Instance->FindNextLevel(level->levelName);
  if (next) {
    next->Settings().SetAvailable(true);
    GameData::SetPreviousLevel(level);
  }
  // After the last level this is null, which `OnContinueClick` takes as the end of the game.
  GameData::SetCurrentLevel(next);
  GameData::SetCurrentLevelResource(next ? next->resource : "");
  GameData::SetCurrentLevelBubblesResource(next ? next->BubblesResource : "");
}

void VictoryDeathScreen::ResurrectPlayer() {
  const Ref<CharacterControl> player = LocalPlayer();
  if (!player) return;
  player->Resurrect();
  Hide();
}

void VictoryDeathScreen::OnUpgradeClick() {
  AdsController::EndAttempt();
  MountScreenController::SelectMountOption = true;
  LoadingScreen::LoadScene(Scenes::MOUNT_SCREEN, true);
}

void VictoryDeathScreen::OnAgainClick() {
  Log::Debug("Load: {}", ActiveScene());
  OnRestartClick();
  showAdsButton->SetActive(true);
}

void VictoryDeathScreen::OnContinueClick() {
  _nextLevelSet = false;
  GameData::ResetTrialsCount();
  GameData::SetGlobalTrials(0);
  // The victory has already made the next level the current one.
  const Ref<LevelInfo> next = GameData::CurrentLevel();
  if (!next) {
    FinishGameScreen->SetActive(true);
  } else if (BeginsALand(*next)) {
    GameData::SetNextScene(Scenes::LEVEL);
    MountScreenController::SelectMountOption = false;
    LoadingScreen::LoadScene(Scenes::MOUNT_SCREEN, false);
  } else {
    LoadingScreen::LoadScene(Scenes::LEVEL, true);
  }
}

void VictoryDeathScreen::OnToMapClick() {
  AdsController::EndAttempt();
  LoadingScreen::LoadScene(mapScene, true);
}

void VictoryDeathScreen::OnRestartClick() {
  AdsController::EndAttempt();
  LoadingScreen::LoadScene(ActiveScene(), true);
}

void VictoryDeathScreen::OnToMenuClick() { LoadingScreen::LoadScene(menuScene, true); }

void VictoryDeathScreen::OnDoubleClick() {
  ShowRewardedVideo(doublePrizePlacementId, *this, &VictoryDeathScreen::DoublePrizeHandler);
}

void VictoryDeathScreen::OnWatchToContinueClick() {
  ShowRewardedVideo(revivePlacementId, *this, &VictoryDeathScreen::AdsToReviveHandler);
}

void VictoryDeathScreen::OnPayToContinueClick() {
  const int price = GameData::GetContinueCostOfLevel(GameData::CurrentLevel());
  // Coins equal to the price are enough. With fewer, nothing is taken and the defeat page stays.
  if (GameData::Coins() < price) return OfferGoToShopScreen->SetActive(true);
  GameData::AddCoins(-price);
  ResurrectPlayer();
}

void VictoryDeathScreen::AdsToReviveHandler(ShowResult result) {
  if (ReportVideoResult(result)) {
    ResurrectPlayer();
  } else {
    // A skipped or failed video does not use up the offer. A finished one is not marked either;
    // the count of deaths in `ShowDefeat` closes the offer.
    AdsController::SetWatchedHere(AdsType::WatchToResurrect, false);
  }
}

// The mark is kept under the level that the victory leads to, even where there is none.
int VictoryDeathScreen::DoublePrizeOrder() const { return _wonLevel->order + 1; }

bool VictoryDeathScreen::IsDoublePrizeTaken() const {
  // For a level of order 4 the mark is under 5. Without a victory there is nothing to have taken.
  return _wonLevel && AdsController::Watched(DoublePrizeOrder(), AdsType::WatchToDoublePrize);
}

void VictoryDeathScreen::DoublePrizeHandler(ShowResult result) {
  // The result is reported first, so it reaches the log even when no prize follows.
  if (!ReportVideoResult(result) || IsDoublePrizeTaken()) return;
  // The victory has marked the reward as given, which would make it the smaller, repeated one.
  const Ref<LevelReward> reward = _wonLevel->Get<LevelReward>();
  // A level whose reward was given before this victory keeps the smaller amount. `PayCoins` sets
  // the mark again after paying.
  if (reward && !reward->RewardGivenBefore) reward->SetRewardGiven(false);
  PayCoins(2, "DOUBLED");
  AdsController::SetWatched(DoublePrizeOrder(), AdsType::WatchToDoublePrize, true);
}

void OfferGoToShopControl::Close() {
  // The panel is switched off through a short delay instead of directly in the call.
  constexpr float kDelay = 0.01f;
  ExtUtils::DisableDelayed(Object(), kDelay);
}

}  // namespace ember
