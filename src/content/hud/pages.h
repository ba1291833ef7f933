#pragma once

#include "content/ui/widgets.h"

// What the pages over the field have in common.

namespace ember {

// The canvases of a level or a match, from back to front.
namespace HudOrder {
inline constexpr int kControls = 10;
inline constexpr int kPause = 20;
inline constexpr int kShops = 30;
inline constexpr int kResult = 40;
inline constexpr int kShortage = 50;
inline constexpr int kTutorial = 60;
inline constexpr int kVideo = 70;
}  // namespace HudOrder

// A dialog that stops the game while it is shown.
Dialog AddPausingDialog(GameObject& parent, std::string name, std::string titleKey, Vec2 size,
                        std::string_view ribbon);

// "Level 7", for the current level.
std::string CurrentLevelCaption();

// An orange button that shows a number of coins.
struct PriceButton {
  Button& button;
  Text& amount;
};

PriceButton AddPriceButton(GameObject& parent, std::string name, int coins, const Place& place);

// A dark page with a frame for a clip in its middle, under a heading.
RawImage& AddCinema(GameObject& canvas, std::string titleKey);
// Where that page has room for a button.
inline constexpr Place kCinemaButton = At({0, 300}, {300, 84});

}  // namespace ember
