/*
 * Shows the saved progress on the campaign map and starts the level that is tapped. Each icon
 * finds its level by name, the map gives it a state at the start, and a tap goes from the icon to
 * the map's `Run`, which fills in `GameData` before the mount screen loads.
 */
#include "screens/campaign/level_selection.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/catalogue/content_dictionary.h"
#include "game_state/ext_utils.h"
#include "game_state/startup/loading_screen.h"
#include "screens/audio/context_music.h"
#include "screens/mounts/mount_screen.h"
#include "screens/widgets/back_key.h"

namespace ember {
namespace {

// The map's width once that level is completed.
constexpr std::pair<std::string_view, float> kExpansions[] = {{"10", 2810}, {"20", 4050}};

LevelState StateOf(const LevelSettings& saved) {
  // Completion is tested first, as a completed level can be available as well.
  if (saved.Completed()) return LevelState::Completed;
  return saved.Available() ? LevelState::Available : LevelState::Unavailable;
}

}  // namespace

void LevelIcon::SetState(LevelState state) {
  _state = state;
  // All three marks go off first, so a change of state never leaves two showing.
  DisableIcons();
  ExtUtils::Enable(state == LevelState::Available   ? available
                   : state == LevelState::Completed ? completed
                                                    : unavailable);
}

void LevelIcon::DisableIcons() {
  for (const Ref<GameObject>& mark : {completed, available, unavailable}) ExtUtils::Disable(mark);
}

void LevelIcon::Run() {
  if (_state != LevelState::Unavailable) selector->Run(info);
}

// The map's `Start` reads `info` on each icon, so it has to be found by then.
void LevelIcon::OnCreate() { info = ContentDictionary::Instance->FindLevelByName(levelName); }

void LevelIcon::Start() { selector = FindOfType<level_selection>(); }

void level_selection::Run(Ref<LevelInfo> level) {
  // The icon goes by the state it was last given, while this asks the saved settings.
  if (!level->Settings().Available()) return;
  FirebaseHelper::ChooseLevel(*level);
  // Both death counts start from zero, since the defeat page and the belt's hint act on them.
  GameData::ResetTrialsCount();
  GameData::SetGlobalTrials(0);
  GameData::SetCurrentLevelResource(level->resource);
  GameData::SetCurrentLevelBubblesResource(level->BubblesResource);
  GameData::SetCurrentLevel(level);
  GameData::SetNextScene(Scenes::LEVEL);
  GameData::SetPrevScene(ActiveScene());
  MountScreenController::SelectMountOption = false;
  LoadingScreen::LoadScene(Scenes::MOUNT_SCREEN, true);
}

void level_selection::ExpandMap(const LevelIcon& level) {
  for (const auto& [name, width] : kExpansions) {
    // Completing level "10" widens the map to 2810; other names leave the width alone.
    if (level.levelName == name && level.info->Settings().Completed()) Content->size.x = width;
  }
}

void level_selection::menu() {
  LoadingScreen::LoadScene(Scenes::MENU, false);
  Time::SetScale(1);
}

void level_selection::play() { LoadScene(Scenes::LEVEL); }

void level_selection::OnCreate() {
  Object().Add<BackKeyListener>([this] { menu(); });
}

void level_selection::Start() {
  // Has to come before the first `Update`, which overwrites the remembered position with the map's
  // present one.
  Content->position.x = CurrentContentPosition;
  GameData::SetAudioContext(MusicContexts::kMenu);
  if (levels.empty()) levels = FindAllOfType<LevelIcon>();
  if (GameData::MaxLevel() == 0) GameData::SetMaxLevel(1);
  for (const Ref<LevelIcon>& icon : levels) {
    ExpandMap(*icon);
    icon->SetState(StateOf(icon->info->Settings()));
  }
}

}  // namespace ember
