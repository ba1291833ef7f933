/*
 * Builds the main menu on a single screen, with the player's mount on show, the ways into play and
 * the shops, the profile and the balances. The menu's controller is made first, because the
 * helpers connect buttons to it and store in it the widgets that it works with. Some parts bring a
 * small controller of their own, such as the rank, the league and the upgrade arrow. The dialogs
 * are added after the rest.
 */
#include "screens/menu/main_menu.h"

#include "content/hud/online_overlays.h"
#include "content/scenes/menu_dialogs.h"
#include "content/scenes/menu_scenes.h"
#include "content/ui/badges.h"
#include "content/ui/pages.h"
#include "game_state/game_data.h"
#include "online/friends/multiplayer_listener.h"
#include "platform/animation/figure.h"
#include "screens/mounts/mount_widgets.h"

namespace ember {
namespace {

using Menu = MainMenuController;

constexpr int kLeagues = 5;

void AddProfile(GameObject& screen, Menu& menu) {
  GameObject& plate = AddPlate(screen, At(Anchor::kTopLeft, {214, 60}, {396, 92}));
  // The portrait gets no picture here; it is handed to the controller, as is the name field.
  menu.characterAvatar = AddPortrait(plate, At({-152, 0}, {76, 76}));
  menu.playerName = AddNameField(plate, At({42, 0}, {292, 72}));

  AddSignInNote(screen, At(Anchor::kTopLeft, {214, 126}, {396, 34}));
  GameObject& rank = AddBox(screen, "leaderboard", At(Anchor::kTopLeft, {478, 62}, {116, 116}));
  rank.Add<RatingController>(AddRankBadge(rank, At({0, 0}, {116, 116})));
  // The leaderboard's component sits on the badge and takes the click itself, without going
  // through the menu's controller.
  OnClick(MakeButton(rank), rank.Add<GooglePlayGamesLeaderboard>(),
          &GooglePlayGamesLeaderboard::OpenLeaderboard);
}

void AddCorner(GameObject& screen, Menu& menu) {
  const Balances balances = AddBalances(screen);
  // The shared bar is moved left from its usual place to clear the two buttons in the corner. The
  // further one spans 110 to 194 units from the right edge.
  balances.bar.Get<Rect>()->position += Vec2{-190, 4};
  menu.coins = balances.coins;
  menu.gems = balances.gems;
  OnClick(AddButton(screen, "options", {Hue::Blue, "gear"},
                    At(Anchor::kTopRight, {-152, 60}, {84, 84})),
          menu, &Menu::OpenSettings);
  OnClick(
      AddButton(screen, "exit", {Hue::Red, "power"}, At(Anchor::kTopRight, {-60, 60}, {84, 84})),
      menu, &Menu::OpenExitGameScreen);
}

void AddShowcase(GameObject& screen) {
  const Ref<MountCardContent> mount = GameData::Mount();
  // Without a mount the whole showcase is left out, and with it the league's icon, which hangs on
  // the mount's name plate.
  if (!mount) return;
  GameObject& stage = AddBox(screen, "showcase", At({-330, 196}, {0, 0}));
  AddRays(stage, At({0, -160}, {600, 600}), Color::Hex(0xfff8c9, 0.7f));
  AddImage(stage, Sprite("screens/pedestal"), At({0, 30}, {420, 180}));
  AddRiddenMount(stage, *mount, {0, 8}, 2.1f);

  GameObject& plate = AddPlate(stage, At({0, 112}, {330, 56}));
  AddLabel(plate, fmt::format("mount.{}", mount->info->mountId), At({18, 0}, {260, 44}),
           Outlined(26));
  auto& league = plate.Add<LeagueController>();
  league.CurrentIcon = AddImage(plate, {}, At(Anchor::kLeft, {8, 0}, {76, 76}));
  for (int i = 1; i <= kLeagues; ++i) {
    // The pictures count from 1 and the list from 0, so league_1 lies at index 0 and league_5 at
    // index 4.
    league.LeaguesIcons.emplace_back(fmt::format("ui/leagues#league_{}", i));
  }
}

// A square button with a picture over its label.
std::pair<Button&, Image&> AddDoor(GameObject& parent, const std::string& name, Sprite picture,
                                   float x) {
  // Clear of the notice on the bottom edge.
  Button& button = AddButton(parent, name, {Hue::Blue}, At({x, 240}, {150, 136}));
  Image& image = AddImage(button.Object(), picture, At({0, -22}, {92, 92}));
  // The name serves both as the object's name and as the end of the text key: "shop" is labelled
  // with menu.shop.
  AddLabel(button.Object(), "menu." + name, At({0, 38}, {132, 34}), Outlined(22));
  return {button, image};
}

void AddWaysIn(GameObject& screen, Menu& menu) {
  GameObject& column = AddBox(screen, "buttons", At({300, 0}, {0, 0}));
  GameObject& logo = AddImage(column, Sprite("screens/logo"), At({-10, -162}, {620, 188})).Object();
  AddFigure(AddBox(logo, "embers", At({0, -20}, {0, 0})), "ui/embers");

  Button& play =
      AddButton(column, "play", {Hue::Green, "play", "menu.play"}, At({0, -2}, {474, 124}));
  // OnClick gives the button back, which lets the motion be added in the same expression.
  AddMotion(OnClick(play, menu, &Menu::RunSinglePlayer).Object(), "pulse");
  OnClick(AddButton(column, "multiplayer", {Hue::Orange, "battle", "menu.multiplayer"},
                    At({0, 117}, {474, 98})),
          menu, &Menu::RunMultiplayer);

  // The mounts' door starts without a picture, and its image goes to the controller as
  // mountAvatar. The pair holds references, so the names bound here stand for the widgets in the
  // scene, not for copies.
  const auto [mounts, mountAvatar] = AddDoor(column, "mounts", {}, -162);
  OnClick(mounts, menu, &Menu::OpenMountScreen);
  menu.mountAvatar = mountAvatar;
  Image& arrow = AddIcon(mounts.Object(), "upgrade", At(Anchor::kTopLeft, {12, 22}, {56, 56}));
  // The indicator's controller sits on the column, which is not hidden, and not on the arrow,
  // which starts hidden.
  column.Add<MountUpdateIndicatorController>().Arrow = Hidden(AddMotion(arrow.Object(), "bob"));
  OnClick(AddDoor(column, "riders", Icon("rider"), 0).first, menu, &Menu::OpenCharacterScreen);
  // The doors stand 162 apart and are 150 wide, which leaves 12 between neighbours.
  OnClick(AddDoor(column, "shop", Icon("shop"), 162).first, menu, &Menu::OpenShop);
}

}  // namespace

void BuildMainMenuScene(SceneBuilder& scene) {
  GameObject& screen = AddScreen(scene, "default");
  // The controller must come before the helpers below, as three of them take it by reference.
  auto& menu = screen.Add<Menu>();
  AddShowcase(screen);
  AddWaysIn(screen, menu);
  AddProfile(screen, menu);
  AddCorner(screen, menu);

  menu.Options = AddOptions(screen);
  AddDailyReward(screen);
  AddLevelUpPopup(screen);
  const ExitDialog exit = AddExitDialog(screen);
  // The controller holds the exit dialog, and both answers go through it, whereas the first-start
  // screens show and hide theirs directly.
  menu.ExitGameScreen = exit.root;
  OnClick(exit.yes, menu, &Menu::ExitGame);
  OnClick(exit.no, menu, &Menu::CloseExitGameScreen);
  AddReviewPrompt(screen);
}

}  // namespace ember
