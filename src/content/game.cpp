/*
 * Fills an engine with its services, registers the scenes and asks for the first one. The order
 * matters: the data folder supplies the paths of the analytics files and the save, and the
 * services are in place before any scene is asked for. The settings decide whether links open,
 * whether a sound device is used and whether play is recorded.
 */
#include "content/game.h"

#include "content/hud/level_screens.h"
#include "content/scenes/scene_registry.h"
#include "enemies_ai/bots/dataset_writer.h"
#include "game_state/startup/scenes.h"
#include "online/friends/server_online_play.h"
#include "online/match/net_match_link.h"
#include "online/online_settings.h"
#include "platform/app/platform.h"
#include "platform/audio/audio.h"
#include "platform/services/file_analytics.h"
#include "platform/services/rewarded_video.h"
#include "platform/services/url_opener.h"
#include "platform/storage/config.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace ember {

void BootGame(Engine& engine, const GameSettings& settings) {
  engine.Emplace<Config>(settings.configFile);
  const std::filesystem::path& folder = engine.Emplace<DataFolder>(settings.dataFolder).Path();
  ProvidePlatform(engine, settings.displaySize);
  engine.Provide<HitAnalytics>(std::make_unique<FileHitAnalytics>(folder / "analytics_hits.jsonl"));
  engine.Provide<EventAnalytics>(
      std::make_unique<FileEventAnalytics>(folder / "analytics_events.jsonl"));
  engine.Emplace<UrlOpener>(settings.opensLinks);
  // The service is given a template of its screen, not a finished object, so the screen can be
  // built when a clip is to be shown.
  engine.Provide<RewardedVideo>(std::make_unique<ClipRewardedVideo>(RewardClipTemplate()));
  ProvideOnlineServices(engine);
  engine.Provide<OnlinePlay>(std::make_unique<ServerOnlinePlay>());
  engine.Provide<MatchLink>(std::make_unique<NetMatchLink>());
  // Last, so that its commit takes in all that the frame wrote.
  engine.Emplace<Preferences>(folder / "save.db");

  RegisterScenes(Use<World>(), settings);
  // Left out when the setting is off, so that a scripted game can run on a machine without sound.
  if (settings.soundDevice) Use<Audio>().OpenDevice();
  // Created before the first scene is asked for, so that the recorder is there from the start.
  if (settings.recordsPlay) CreateObject("play recording").Add<PlayRecording>();
  LoadScene(Scenes::PREPRELOAD);
}

}  // namespace ember
