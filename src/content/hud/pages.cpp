/*
 * Puts general widgets together into pieces for the pages over the field: a dialog that pauses the
 * game, the level's caption, a button with a price and a page for a clip.
 */
#include "content/hud/pages.h"

#include "content/ui/badges.h"
#include "game_state/catalogue/levels.h"
#include "game_state/game_data.h"
#include "platform/storage/localisation.h"
#include "screens/hud/pause_menu.h"

namespace ember {

Dialog AddPausingDialog(GameObject& parent, std::string name, std::string titleKey, Vec2 size,
                        std::string_view ribbon) {
  const Dialog dialog = AddDialog(parent, std::move(name), std::move(titleKey), size, ribbon);
  // On the root, so the pause follows the dialog as it is shown and hidden.
  dialog.root.Add<PausesGame>();
  return dialog;
}

std::string CurrentLevelCaption() {
  return fmt::format("{} {}", Localise("hud.level"), GameData::CurrentLevel()->levelName);
}

PriceButton AddPriceButton(GameObject& parent, std::string name, int coins, const Place& place) {
  Button& button = AddButton(parent, std::move(name), {Hue::Orange}, place);
  Text& amount = AddPriceTag(button.Object(), At({0, -5}, {132, 44})).amount;
  amount.SetNumber(coins);
  // The amount is handed back so that it can be rewritten later; the defeat page starts it at 0
  // and gives it to its screen.
  return {button, amount};
}

RawImage& AddCinema(GameObject& canvas, std::string titleKey) {
  constexpr Vec2 kPicture{864, 486};
  AddBackdrop(canvas, "loading").blocksPointer = true;
  GameObject& frame = AddPanel(canvas, At({0, -22}, kPicture + Vec2{56, 62}), "night");
  AddMotion(frame, "pop_in");
  auto& picture = AddBox(frame, "picture", At({0, -1}, kPicture)).Add<RawImage>();
  AddPlate(frame, At({0, -1}, kPicture + 10.0f), "rim");
  AddRibbon(frame, std::move(titleKey), At(Anchor::kTop, {0, -8}, {620, 84}), "blue");
  AddNoticeSpotAtBottomLeft(canvas);
  return picture;
}

}  // namespace ember
