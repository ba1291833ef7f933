/*
 * Builds the two screens on which a new player picks and names a rider and then picks a mount.
 * Each tile shows one choice from the content dictionary and passes its click to a card or to the
 * screen's controller, which the confirm button then calls. The dictionary must be loaded before
 * either builder runs, since both read it at once.
 */
#include "content/scenes/menu_scenes.h"
#include "content/ui/badges.h"
#include "content/ui/cards.h"
#include "content/ui/pages.h"
#include "game_state/catalogue/content_dictionary.h"
#include "platform/core/engine.h"
#include "screens/mounts/first_mount_selection.h"
#include "screens/shop/first_character_selection.h"

namespace ember {
namespace {

// The starters are the first four characters in the dictionary, so their order there decides who
// is offered. The index also forms the text keys, rider.0 to rider.3.
constexpr size_t kStarterRiders = 4;

// Nothing lies before these screens, so their way back is out of the game.
void AddWayOut(GameObject& screen) {
  Button& leave = PressOnBackKey(AddBackButton(screen));
  const ExitDialog exit = AddExitDialog(screen);
  // The captures refer to the dialog's object in the scene, not to the local variable, which is
  // gone once this function returns.
  OnClick(leave, [&root = exit.root] { root.SetActive(true); });
  OnClick(exit.no, [&root = exit.root] { root.SetActive(false); });
  OnClick(exit.yes, QuitGame);
}

void AddHeading(GameObject& screen, std::string key) {
  AddRibbon(screen, std::move(key), At({0, -284}, {720, 104}));
}

}  // namespace

void BuildFirstRiderScene(SceneBuilder& scene) {
  GameObject& screen = AddScreen(scene, "default");
  AddHeading(screen, "first.rider");
  for (size_t i = 0; i < kStarterRiders; ++i) {
    const Ref<CharacterCardContent> rider = ContentDictionary::Instance->characters.at(i);
    const Tile tile = AddTile(screen, fmt::format("rider_{}", i), fmt::format("rider.{}", i),
                              At({InRow(i, kStarterRiders, 286), -14}, {250, 366}));
    AddImage(tile.window, rider->bigAvatar, At({0, 0}, {184, 230}));
    // The card keeps its own rider and chosen mark, so the click needs no index, unlike the
    // mounts' tiles.
    auto& card = tile.button.Object().Add<CharacterSelectionCard>(rider, AddChosenMark(tile));
    OnClick(tile.button, card, &CharacterSelectionCard::OnSelect);
  }

  // High enough to leave the bottom edge to the notice that progress cannot be saved.
  GameObject& plate = AddPlate(screen, At({-190, 248}, {560, 124}));
  AddLabel(plate, "first.name", At({56, -38}, {380, 32}), Outlined(22, Palette::kGold));
  // C++ leaves open which of these two arguments is built first. Either order will do, as the
  // portrait ends at x -164 and the name field begins at -144.
  auto& controller = screen.Add<CharacterSelectionController>(
      AddPortrait(plate, At({-216, 0}, {104, 104})), AddNameField(plate, At({56, 16}, {400, 72})));
  OnClick(
      AddButton(screen, "confirm", {Hue::Green, "next", "first.next"}, At({300, 250}, {340, 108})),
      controller, &CharacterSelectionController::Finish);
  AddWayOut(screen);
}

void BuildFirstMountScene(SceneBuilder& scene) {
  using Controller = FirstMountSelectionController;
  GameObject& screen = AddScreen(scene, "stable");
  auto& controller = screen.Add<Controller>();
  AddHeading(screen, "first.mount");
  for (size_t i = 0; i < Controller::kStarterMounts.size(); ++i) {
    const int id = Controller::kStarterMounts[i];
    const Tile tile =
        AddTile(screen, fmt::format("mount_{}", i), fmt::format("mount.{}", id),
                At({InRow(i, Controller::kStarterMounts.size(), 380), -2}, {330, 390}));
    // The result is used without a check, so each starter id must be in the dictionary.
    const MountCardContent& mount = *ContentDictionary::Instance->FindMount(id);
    AddScenery(tile.window, "default");
    AddRiddenMount(tile.window, mount, {0, 74}, 1.1f);
    AddStatsRow(tile.window, *mount.info, {0, 102});
    // Both lists grow by one entry per tile, which keeps the index given to ChooseMount valid for
    // either of them. That index is the place in kStarterMounts, not the mount's id.
    controller.InitMounts.emplace_back(tile.button.Object());
    controller.SelectionIcons.emplace_back(AddChosenMark(tile));
    OnClick(tile.button, controller, &Controller::ChooseMount, i);
  }
  OnClick(
      AddButton(screen, "confirm", {Hue::Green, "play", "first.ride"}, At({0, 258}, {380, 104})),
      controller, &Controller::ApplySelection);
  AddWayOut(screen);
}

}  // namespace ember
