/*
 * Sets the game's global state for play without going through the menus, then starts a load or a
 * match. The Load functions run no frames, which is left to the caller; the Enter functions run
 * them through AwaitControl() until the player can move. Tutorials, mount and pause are settled
 * before the load begins. An unknown level or mount, or a map file that cannot be read, ends in
 * CommandFailed.
 */
#include "playtest/short_cuts.h"

#include "content/hud/hints.h"
#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"
#include "level_play/match_link.h"
#include "level_play/player/movement.h"
#include "online/match/prepare_net_game.h"
#include "screens/mounts/mount_screen.h"
#include "screens/online_play.h"
#include "screens/tutorials/bubbles.h"

namespace ember {
namespace {

constexpr std::string_view kLooseLevel = "loose map";
// A search may take its whole time before it falls back to bots, and then the countdown runs.
constexpr float kMatchSearch = 45;

// They would stop the game before the player could move.
void SkipTutorials() {
  const auto library = FindOfType<BubbleResourceContainer>();
  for (const int id : {kControlsTutorial, kVideoTutorial}) library->FindByID(id)->BubbleObj = {};
}

// All but the load of the scene.
void Choose(LevelInfo& level, int mountId) {
  SkipTutorials();
  EquipPlayer(mountId);
  GameData::SetMultiplayer(false);
  GameData::SetPause(false);
  GameData::ResetTrialsCount();
  GameData::SetGlobalTrials(0);
  GameData::SetCurrentLevelResource(level.resource);
  GameData::SetCurrentLevelBubblesResource(level.BubblesResource);
  GameData::SetCurrentLevel(level);
}

void Load(LevelInfo& level, int mountId) {
  Choose(level, mountId);
  LoadingScreen::LoadScene(Scenes::LEVEL, true);
}

LevelInfo& AvailableLevel(std::string_view name) {
  const Ref<LevelInfo> level = ContentDictionary::Instance->FindLevelByName(name);
  if (!level) throw CommandFailed(fmt::format("there is no level '{}'", name));
  // Opens a level the player has not reached yet, so that it can be entered by name.
  level->Settings().SetAvailable(true);
  return *level;
}

void Enter(Driver& driver, LevelInfo& level, int mountId) {
  Load(level, mountId);
  AwaitControl(driver, Scenes::LEVEL);
}

}  // namespace

void EquipPlayer(int mountId) {
  // Looked up before anything is set, so an unknown mount changes nothing here.
  const Ref<MountCardContent> mount = ContentDictionary::Instance->FindMount(mountId);
  if (!mount) throw CommandFailed(fmt::format("there is no mount {}", mountId));
  // A name the player already has is kept.
  if (GameData::PlayerName().empty()) GameData::SetPlayerName("Player");
  GameData::Character()->info->Settings().SetBought(true);
  mount->info->Settings().SetAvailable(true);
  mount->info->Settings().SetBought(true);
  GameData::SetMount(mount);
}

// A match's countdown stops the game.
bool PlayerCanMove() {
  // The null check comes first, as there may be no character yet while the scene is starting.
  const Ref<GameObject> player = LocalCharacter();
  return player && !player->Get<CharacterMovementControl>()->Freeze && !GameData::Pause();
}

void AwaitControl(Driver& driver, std::string_view scene, float seconds) {
  driver.Until(scene, seconds);
  // The limit applies to each of the two waits: with 45 it may take up to about 90 seconds of game
  // time.
  if (!driver.RunUntil(PlayerCanMove, seconds)) throw CommandFailed("the player never got to move");
}

void LoadLevel(std::string_view name, int mountId) { Load(AvailableLevel(name), mountId); }

void LoadMountScreen(std::string_view name, int mountId) {
  Choose(AvailableLevel(name), mountId);
  // Set before the load, so that the mount screen finds them when it starts.
  GameData::SetNextScene(Scenes::LEVEL);
  GameData::SetPrevScene(ActiveScene());
  MountScreenController::SelectMountOption = false;
  LoadingScreen::LoadScene(Scenes::MOUNT_SCREEN, true);
}

void EnterLevel(Driver& driver, std::string_view name, int mountId) {
  LoadLevel(name, mountId);
  AwaitControl(driver, Scenes::LEVEL);
}

void EnterMatch(Driver& driver, int mountId) {
  SkipTutorials();
  EquipPlayer(mountId);
  // A pause left from before would keep PlayerCanMove() false.
  GameData::SetPause(false);
  GameData::SetMultiplayer(true);
  GameData::SetGameType(GameTypes::Quick);
  Use<OnlinePlay>().RunMultiplayerGame();
  AwaitControl(driver, Scenes::MULTIPLAYER_SCENE, kMatchSearch);
}

void LoadBotsMatch(int mountId) {
  SkipTutorials();
  EquipPlayer(mountId);
  GameData::SetPause(false);
  GameData::SetMultiplayer(true);
  GameData::SetGameType(GameTypes::Quick);
  PrepareNetGame::Instance->StartGameWithBots();
}

void EnterMapFile(Driver& driver, const std::filesystem::path& file, int mountId) {
  // Read before the entry is made, so a failure leaves the dictionary as it was.
  std::optional<std::string> text = ReadFile(file);
  if (!text) throw CommandFailed("cannot read " + file.string());
  GameObject& entry = ContentDictionary::Instance->Object().AddChild(std::string(kLooseLevel));
  auto& source = entry.Add<LevelContent>();
  source.resourceName = file.string();
  source.text = std::move(text);
  auto& level = entry.Add<LevelInfo>();
  level.levelName = "0";
  level.order = -1;
  // The level and its source carry the same resource name, the file's path.
  level.resource = source.resourceName;
  level.contentSource = source;
  level.content = ContentDictionary::Instance->FindStyleByName(kStyleNames.front());
  // The level is passed on directly, so it needs no lookup by name through AvailableLevel().
  Enter(driver, level, mountId);
}

}  // namespace ember
