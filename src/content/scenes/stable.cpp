/*
 * Builds the two scenes where the player picks a mount and a rider. Each puts a controller on the
 * screen, gives it a carousel and binds the buttons to its methods. The mount scene also has tiles
 * for creating and joining a room, and takes its title and the level picture from the state at the
 * moment it is built.
 */
#include "content/scenes/level_scene.h"
#include "content/scenes/menu_scenes.h"
#include "content/ui/badges.h"
#include "content/ui/cards.h"
#include "content/ui/pages.h"
#include "game_state/game_data.h"
#include "screens/mounts/mount_screen.h"

namespace ember {
namespace {

// One name gives both the tile's object name and its text key: "join_room" is labelled by
// "match.join_room".
Button& AddRoomTile(GameObject& screen, const std::string& name, std::string_view icon, float x) {
  const Tile tile = AddTile(screen, name, "match." + name, At({x, 30}, {360, 420}), "card_2");
  AddIconOnRays(tile.window, icon);
  Hidden(AddMotion(tile.button.Object(), "pop_in"));
  return tile.button;
}

}  // namespace

void BuildMountScene(SceneBuilder& scene) {
  using Controller = MountScreenController;
  GameObject& screen = AddScreen(scene, "stable");
  auto& mounts = screen.Add<Controller>();
  mounts.mountCard = OwnedMountCard();
  mounts.swipe = AddCarousel(screen, mounts).Add<SwipeController>();
  // The result of OnClick goes straight into the controller's field, so the click is bound and the
  // button made known to the controller in one step.
  mounts.CreateGameButton = OnClick(AddRoomTile(screen, "create_room", "friends", -200), mounts,
                                    &Controller::CreateGameWithFriends);
  mounts.ConnectToGameButton = OnClick(AddRoomTile(screen, "join_room", "mail", 200), mounts,
                                       &Controller::ConnectToGameWithFriends);
  // A room with friends is set up here, after the mount is chosen.
  const bool withFriends = !Controller::SelectMountOption && GameData::Multiplayer() &&
                           GameData::GameType() == GameTypes::WithFriends;
  // All three conditions must hold for the friends title. With SelectMountOption set, even a match
  // with friends shows "mounts.title".
  AddTitle(screen, withFriends ? "match.friends" : "mounts.title");
  OnClick(AddBackButton(screen), mounts, &Controller::OnBackClick);
  AddBalances(screen);
  // Play leads to a moving level at once.
  if (const Ref<LevelInfo> next = Controller::NextLevel(); next && next->content) {
    // Reached only if there is a next level and it has content; otherwise the screen goes without
    // the picture.
    AddLevelAhead(screen, next->content->skinName);
  }
}

void BuildRiderScene(SceneBuilder& scene) {
  GameObject& screen = AddScreen(scene, "stable");
  CharacterMenuController& riders = AddRiderCarousel(screen);
  // Set only here; the shop's riders page leaves this flag alone.
  riders.isChooseMenu = true;
  AddTitle(screen, "riders.title");
  OnClick(AddBackButton(screen), riders, &CharacterMenuController::GoBack);
  AddOverlay(screen);
}

}  // namespace ember
