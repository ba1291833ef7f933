/*
 * Keeps a set of used video types for each level in static storage, so the queries work without an
 * instance.
 */
#include "screens/campaign/ads_controller.h"

#include "game_state/catalogue/levels.h"
#include "game_state/game_data.h"

namespace ember {

void AdsController::Start() {
  if (!Instance) Instance = *this;
  Object().KeepAcrossScenes();
}

bool AdsController::Watched(int level, AdsType type) {
  // `find` adds no entry for a level that is merely asked about, unlike the `[]` in `SetWatched`.
  const auto found = _levelsAdsWatched->find(level);
  return found != _levelsAdsWatched->end() && found->second.contains(type);
}

void AdsController::SetWatched(int level, AdsType type, bool watched) {
  std::set<AdsType>& types = (*_levelsAdsWatched)[level];
  if (watched) {
    types.insert(type);
  } else {
    types.erase(type);
  }
}

bool AdsController::WatchedHere(AdsType type) {
  const Ref<LevelInfo> level = GameData::CurrentLevel();
  return level && Watched(level->order, type);
}

void AdsController::SetWatchedHere(AdsType type, bool watched) {
  if (const Ref<LevelInfo> level = GameData::CurrentLevel())
    SetWatched(level->order, type, watched);
}

void AdsController::EndAttempt() {
  // Only the revive mark goes; a double prize already taken stays taken.
  SetWatchedHere(AdsType::WatchToResurrect, false);
  GameData::ResetTrialsCount();
}

}  // namespace ember
