#pragma once

#include "content/ui/widgets.h"
#include "platform/ui/input_field.h"
#include "screens/menu/rank_badge.h"
#include "screens/shop/overlay.h"

// What the player owns and has reached, as several screens show it.
namespace ember {

// The coins and the gems, side by side in the parent's top right corner.
struct Balances {
  GameObject& bar;  // Move it by its `Rect`.
  Text& coins;
  Text& gems;
};

// They follow the balances by themselves.
Balances AddBalances(GameObject& parent);
// The same with the buttons "more_coins" and "more_gems", which lead to the shop.
Overlay& AddOverlay(GameObject& parent);

// An icon and a number, as on a button that costs something.
struct PriceTag {
  Text& amount;
  GameObject& coin;
  GameObject& gem;  // Hidden, in the coin's place.
};

PriceTag AddPriceTag(GameObject& parent, const Place& place);

// A small framed picture, blank until it is given a rider's.
Image& AddPortrait(GameObject& parent, const Place& place);
// "name", where the player's name is typed.
InputField& AddNameField(GameObject& parent, const Place& place);

// Blank until it is told to `Show` a rating.
RankBadge AddRankBadge(GameObject& parent, const Place& place);
// The looks of the ranks, which every badge needs. It lasts for the whole run.
void AddRanks(SceneBuilder& scene);

}  // namespace ember
