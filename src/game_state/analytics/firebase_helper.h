#pragma once

#include <cstdint>
#include <string>

#include "game_state/catalogue/levels.h"
#include "platform/services/analytics.h"

// The one way to the two analytics services: an operation for each event of the game.
namespace ember::FirebaseHelper {

// The hit service. Until it is handed over, events are dropped.
HitAnalytics* GoogleAnalytics();
void SetGoogleAnalytics(HitAnalytics* service);

void ViewContent(const std::string& type, const std::string& id);
void SelectContent(const std::string& type, const std::string& id);
void ChooseLevel(const LevelInfo& level);
void UpgradeMount(const std::string& mountId);
void MountChanged(int oldValue, int newValue);
void CharacterChanged(int oldValue, int newValue);
void PlayerResurrected();

void AdsViewedSuccess();
void AdsViewedFail();

void LevelTime(const LevelInfo& level, float seconds);
void LevelUp(std::int64_t level);
void LevelFinished(const LevelInfo& level);
// Also counts the attempt in the level's saved `Trys`.
void LevelFailed(const LevelInfo& level);
void LevelFinishedOnce(const LevelInfo& level);
void PlayerKilled(const Vec3& position, const std::string& levelID);
void LevelReward(int totalCoins);
void BuyCoins(int amount, bool success);

void PlayerWin(int mountID, int league);
void PlayerLoose(int mountID, int league);
void PlayerStartGameWithBots(int mountID, int league);
// `matchType` is a `GameTypes` number.
void PlayerFindGame(int mountID, int league, int matchType);
void PlayerFindRatingGame(int mountID, int league, int matchType);
void PlayerStartGameWithFriends(int mountID, int league, int matchType);
void PlayerTryToCheat(const std::string& guid, const std::string& currencyType);

void UsePotionOnLevel(int type, const std::string& levelName);
void BuyPotionOnLevel(int type, const std::string& levelName);
void BuyHeartOnLevel(int number, const std::string& levelName);

void OpenTutorialScreen(float seconds);
void OpenVideoTutorialScreen(float seconds);
void ClouseVideoTutorialScreen(float seconds);

// Neither service is told of these.
inline void ViewMount(const std::string& /*mountId*/) {}
inline void Score(std::int64_t /*score*/, const std::string& /*character*/) {}

void Log(std::string_view text);

}  // namespace ember::FirebaseHelper
