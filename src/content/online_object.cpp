/*
 * Sets up online play: one object with the client, matchmaking, sign-in and connection components,
 * a canvas with their pages, and a separate scene for waiting until players are found. The
 * components go in before the pages because the invitation popup and the notice of a lost
 * connection are handed to two of them.
 */
#include "content/online_object.h"

#include "content/hud/online_overlays.h"
#include "content/ui/pages.h"
#include "content/ui/widgets.h"
#include "game_state/game_data.h"
#include "online/client/my_client.h"
#include "online/friends/multiplayer_listener.h"
#include "online/maps/multiplayer_level_data_loader.h"
#include "online/match/prepare_net_game.h"
#include "online/matchmaking/connection_checker.h"
#include "online/matchmaking/matchmaking_client.h"
#include "online/online_settings.h"
#include "platform/ui/rect.h"

namespace ember {
namespace {

// Over every screen, but under the loading overlay.
constexpr int kOverScreens = 900;

}  // namespace

void AddOnlineObject(SceneBuilder& scene) {
  const OnlineSettings settings = OnlineSettings::Current();
  GameObject& online = scene.Add("online");
  // Kept when the scene changes, so the components go on working in the next one. Building this
  // again would add a second set beside the first.
  online.KeepAcrossScenes();
  online.Add<MyClient>();
  online.Add<PrepareNetGame>();
  online.Add<MatchmakingClient>().MasterURI = settings.masterUrl;
  online.Add<MultiplayerLevelDataLoader>().ResourceServerIPPort = settings.resourceUrl;
  // Before the sign-in, which hands its invitations to the listener.
  auto& listener = online.Add<GooglePlayMultiplayerListener>();
  online.Add<GooglePlayServicesInit>().LeaderboardId = settings.leaderboardId;
  auto& checker = online.Add<ConnectionChecker>();

  GameObject& canvas = AddCanvas(scene, "online screens", kOverScreens);
  // Must live as long as the object above: the listener and the checker refer to pages on this
  // canvas.
  canvas.KeepAcrossScenes();
  AddGamesServiceScreens(canvas);
  AddInvitationPopup(canvas, listener);
  AddUnavailableNotice(canvas);
  AddNoConnectionScreen(canvas, checker);
}

void BuildWaitingPlayersScene(SceneBuilder& scene) {
  // A game with friends gets its own background and icon; any other type gets the general ones.
  GameObject& screen =
      AddScreen(scene, GameData::GameType() == GameTypes::WithFriends ? "iceland" : "default");
  screen.Add<WaitingPlayersController>();
  GameObject& plate = AddPanel(screen, At({0, 30}, {640, 300}));
  AddMotion(AddIcon(plate, GameData::GameType() == GameTypes::WithFriends ? "friends" : "battle",
                    At({0, -56}, {110, 110}))
                .Object(),
            "bob");
  AddLabel(plate, "online.searching", At({0, 62}, {560, 70}), Inked(40));
  AddRibbon(screen, "online.waiting_players.title", At(Anchor::kTop, {0, 70}, {560, 90}), "blue");
  Button& exit = AddButton(screen, "exit", {Hue::Red, "back", "online.back"},
                           At(Anchor::kBottom, {0, -90}, {300, 88}));
  OnClick(PressOnBackKey(exit), [] { WaitingPlayersController::GoBack(); });
}

}  // namespace ember
