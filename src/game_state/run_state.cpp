// The half of `GameData` that lasts for one run.

#include <stdexcept>

#include "game_state/analytics/firebase_helper.h"
#include "game_state/game_data.h"
#include "platform/text/strings.h"

namespace ember::GameData {
namespace {

constexpr int kContinueCostBase = 200;
constexpr int kDearestContinue = 1000;

struct RunState {
  Ref<LevelInfo> currentLevel;
  Ref<LevelInfo> previousLevel;
  float levelStartTime = 0;
  std::string bubblesResource;
  std::optional<MultiplayerLevelInfo> multiplayerLevel;
  bool multiplayer = false;
  GameTypes gameType = GameTypes::Quick;
  bool roomWithFriendsCreated = false;
  int rating = 0;
  std::string nextScene;
  std::string prevScene;
  int trialCount = 0;
  int globalTrials = 0;
  bool pause = false;
  std::string audioContext = "default";
};

PerBoot<RunState> state;

}  // namespace

Ref<LevelInfo> CurrentLevel() { return state->currentLevel; }

void SetCurrentLevel(Ref<LevelInfo> level) {
  // The old start has to be fetched before the new one replaces it. A level set at 10 and followed
  // by another at 70 is reported with 60. The clock restarts at every call, even for the same
  // level or for none.
  const float startTime = std::exchange(state->levelStartTime, Time::Now());
  if (state->currentLevel) FirebaseHelper::LevelTime(*state->currentLevel, Time::Now() - startTime);
  state->currentLevel = level;
}

Ref<LevelInfo> PreviousLevel() { return state->previousLevel; }
void SetPreviousLevel(Ref<LevelInfo> level) { state->previousLevel = level; }

std::string CurrentLevelBubblesResource() { return state->bubblesResource; }
void SetCurrentLevelBubblesResource(std::string_view resource) {
  state->bubblesResource = resource;
}

int CurrentLevelTier() {
  Log::Debug("GameData.CurrentLevelTier - Multiplayer = {}", BoolText(Multiplayer()));
  int tier = -1;
  // The match is asked about first, because a campaign level may still be set during one.
  if (Multiplayer()) {
    tier = kMatchTier;
  } else if (const auto level = CurrentLevel()) {
    // The level needs its style by now, as `content` is not checked. "fireland" gives 3, and a
    // name that is no style's gives -1, the same as no level at all.
    tier = StyleTier(level->content->skinName);
  }
  Log::Debug("GameData.CurrentLevelTier - res = {}", tier);
  return tier;
}

// This refers into the run state, so the next `SetCurrentMultiplayerLevel` changes what a kept
// reference shows.
const std::optional<MultiplayerLevelInfo>& CurrentMultiplayerLevel() {
  return state->multiplayerLevel;
}

const MultiplayerLevelInfo& MatchLevel() {
  const std::optional<MultiplayerLevelInfo>& level = state->multiplayerLevel;
  if (!level) throw std::logic_error("no map is chosen for the match");
  return *level;
}

void SetCurrentMultiplayerLevel(std::optional<MultiplayerLevelInfo> level) {
  state->multiplayerLevel = std::move(level);
}

bool Multiplayer() { return state->multiplayer; }
void SetMultiplayer(bool multiplayer) { state->multiplayer = multiplayer; }

GameTypes GameType() { return state->gameType; }
void SetGameType(GameTypes type) { state->gameType = type; }

bool RoomWithFriendsCreated() { return state->roomWithFriendsCreated; }
void SetRoomWithFriendsCreated(bool created) { state->roomWithFriendsCreated = created; }

int Rating() { return state->rating; }
// The new rating is stored while the event is being built, so handlers that call `Rating` already
// get it.
void SetRating(int rating) { RatingChanged.Raise({std::exchange(state->rating, rating), rating}); }

std::string NextScene() { return state->nextScene; }
void SetNextScene(std::string_view scene) { state->nextScene = scene; }

std::string PrevScene() { return state->prevScene; }
void SetPrevScene(std::string_view scene) { state->prevScene = scene; }

int TrialCount() { return state->trialCount; }
void SetTrialCount(int count) { state->trialCount = count; }
void ResetTrialsCount() { SetTrialCount(0); }

// The price depends on the deaths alone, not on the level. Up to one death costs 200, two cost 400
// and three 800; a fourth would make 1600, which is cut to 1000. The loop ends once the cap is
// reached, so a large count cannot overflow the price.
int GetContinueCostOfLevel(Ref<LevelInfo> /*currentLevel*/) {
  int cost = kContinueCostBase;
  for (int death = 1; death < TrialCount() && cost < kDearestContinue; ++death) cost *= 2;
  return std::min(cost, kDearestContinue);
}

int GlobalTrials() { return state->globalTrials; }
void SetGlobalTrials(int count) { state->globalTrials = count; }

bool Pause() { return state->pause; }

void SetPause(bool pause) {
  // Pauses do not nest: a repeated call changes nothing, and a single `SetPause(false)` resumes
  // the game however often it was paused.
  if (std::exchange(state->pause, pause) == pause) return;
  // The scale changes before the event, so handlers find game time already stopped or running
  // again.
  Time::SetScale(pause ? 0 : 1);
  OnGamePaused.Raise(pause);
}

std::string AudioContext() { return state->audioContext; }

void SetAudioContext(std::string_view context) {
  if (context != state->audioContext) {
    // Handlers that call `AudioContext` here still get the old value. A context that one of them
    // sets does not last, since the assignment below overwrites it.
    AudioContextChanged.Raise({state->audioContext, std::string(context)});
  }
  state->audioContext = context;
}

}  // namespace ember::GameData
