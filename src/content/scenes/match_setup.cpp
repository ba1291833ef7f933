/*
 * Builds the setup of a match as two pages of one screen, first the kind of match and then the
 * arena. The arena page starts hidden, and the kinds' controller keeps a reference to it. The
 * setup controller holds both pages, receives the chosen style and answers the back button.
 */
#include "content/scenes/menu_scenes.h"
#include "content/ui/pages.h"
#include "game_state/catalogue/levels.h"
#include "screens/match_setup/level_skin_selection.h"

namespace ember {
namespace {

using Kinds = MultiplayerScreenController;
using Setup = LevelSkinSelectionController;

// Both pages share this row of three. Tiles 390 apart and 360 wide leave gaps of 30; a fourth kind
// or style would need a new layout.
constexpr Place TilePlace(size_t index) { return At({InRow(index, 3, 390), 30}, {360, 460}); }

void AddKind(Kinds& kinds, size_t index, const std::string& name, std::string_view icon,
             void (Kinds::*choose)()) {
  // The index sets the place and the card's picture, which counts from 1: index 0 takes card_1.
  const Tile tile = AddTile(kinds.Object(), name, "match." + name, TilePlace(index),
                            fmt::format("card_{}", index + 1));
  AddIconOnRays(AddBox(tile.window, "picture", At({0, -40}, {0, 0})), icon);
  GameObject& plate = AddPlate(tile.window, At(Anchor::kBottom, {0, -50}, {284, 80}));
  // The name leads to two texts: "quick" uses match.quick as the title and match.quick_about here.
  AddLabel(plate, fmt::format("match.{}_about", name), At({0, 0}, {260, 68}), Outlined(21));
  OnClick(tile.button, kinds, choose);
}

Kinds& AddKindsPage(GameObject& screen) {
  auto& kinds = AddBox(screen, "kinds").Add<Kinds>();
  AddTitle(kinds.Object(), "menu.multiplayer");
  AddKind(kinds, 0, "quick", "battle", &Kinds::ChooseQuickPlay);
  AddKind(kinds, 1, "rating", "trophy", &Kinds::ChooseTournament);
  AddKind(kinds, 2, "friends", "friends", &Kinds::ChooseVsFriends);
  return kinds;
}

GameObject& AddStylesPage(GameObject& screen, Setup& setup) {
  GameObject& page = Hidden(AddMotion(AddBox(screen, "styles"), "fade_in"));
  AddTitle(page, "match.arena");
  for (size_t i = 0; i < kStyleNames.size(); ++i) {
    const std::string style(kStyleNames[i]);
    const Tile tile = AddTile(page, style, "style." + style, TilePlace(i));
    AddScenery(tile.window, style);
    // The style is passed on as its index in kStyleNames, so reordering that list changes what a
    // click means.
    OnClick(tile.button, setup, &Setup::SelectSkin, static_cast<int>(i));
  }
  return page;
}

}  // namespace

void BuildMatchSetupScene(SceneBuilder& scene) {
  GameObject& screen = AddScreen(scene, "fireland");
  // The setup controller has to exist before the arena page, whose tiles are connected to it.
  auto& setup = screen.Add<Setup>();
  Kinds& kinds = AddKindsPage(screen);
  kinds.levelSkinSelectionController = AddStylesPage(screen, setup);
  setup.Pages = {kinds.Object(), kinds.levelSkinSelectionController};
  OnClick(AddBackButton(screen), setup, &Setup::GoBack);
}

}  // namespace ember
