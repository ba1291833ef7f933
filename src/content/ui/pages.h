#pragma once

#include "content/ui/widgets.h"
#include "game_state/catalogue/mounts.h"
#include "screens/widgets/swipe_detector.h"

// The larger pieces from which the screens outside a level are made.
namespace ember {

// A canvas with a backdrop.
GameObject& AddScreen(SceneBuilder& scene, std::string_view backdrop);
// A heading at the top, between the back button and the balances.
Text& AddTitle(GameObject& parent, std::string key);

// One of a row of large choices: a framed window for a picture, over a caption.
struct Tile {
  Button& button;
  GameObject& window;
};

Tile AddTile(GameObject& parent, std::string name, std::string captionKey, const Place& place,
             std::string_view frame = "wood");
// Fills a window with a part of a backdrop.
void AddScenery(GameObject& window, std::string_view backdrop);
void AddIconOnRays(GameObject& window, std::string_view icon);
// The glow and tick of a chosen tile, hidden at first.
GameObject& AddChosenMark(const Tile& tile);

// The living mount, seen from the side with the current rider and its feet at `feet`.
GameObject& AddRiddenMount(GameObject& parent, const MountCardContent& mount, Vec2 feet,
                           float scale);

// Gives a screen its swipes and the arrows "previous" and "next". Returns where the cards go.
GameObject& AddCarousel(GameObject& parent, CarouselControls& controls);

// Makes `card` one of a carousel: a frame, with an empty heading on a ribbon.
struct CardFrame {
  Image& borders;
  Image& ribbon;
  Text& heading;
};

CardFrame MakeCard(GameObject& card, std::string_view look = "card_2");
// Where a card's main button goes.
inline constexpr Place kCardButton = At({0, 238}, {320, 92});
// "Owned", in that button's place; hidden at first.
GameObject& AddOwnedMark(GameObject& card);

// The question before quitting. Whoever adds it binds the answers.
struct ExitDialog {
  GameObject& root;
  Button& yes;
  Button& no;
};

ExitDialog AddExitDialog(GameObject& parent);

}  // namespace ember
