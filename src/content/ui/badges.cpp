/*
 * Builds the small displays of what the player owns and has reached, for screens to place.
 * AddBalances and AddOverlay both start from AddPurses: the first puts value controllers on the
 * two texts, while the second hands the texts to an Overlay and makes the purses buttons. Callers
 * get references to parts that they may fill in or bind later.
 */
#include "content/ui/badges.h"

#include "game_state/game_data.h"
#include "screens/widgets/balance_labels.h"

namespace ember {
namespace {

Text& AddPurse(GameObject& bar, std::string_view icon, const Place& place, float roomAtRight) {
  GameObject& plate = AddPlate(bar, place);
  AddIcon(plate, icon, At(Anchor::kLeft, {10, 0}, {64, 64}));
  // The number starts 45 from the plate's left edge, past the icon, and ends 9 + `roomAtRight`
  // before its right edge: 106 wide in a plate of 200 with 40 kept free.
  const Vec2 room{place.size.x - 54 - roomAtRight, 40};
  return AddText(plate, "0", At({(36 - roomAtRight) / 2, 0}, room), Outlined(28));
}

Balances AddPurses(GameObject& parent, float buttonRoom) {
  const Vec2 coins{160 + buttonRoom, 54};
  const Vec2 gems{110 + buttonRoom, 54};
  // 36 is the gap between the plates, into which the gem's icon reaches by 22.
  const float width = coins.x + gems.x + 36;
  GameObject& bar =
      AddBox(parent, "balances", At(Anchor::kTopRight, {-width / 2 - 22, 54}, {width, 72}));
  return {bar, AddPurse(bar, "coin", At(Anchor::kLeft, {coins.x / 2, 0}, coins), buttonRoom),
          AddPurse(bar, "gem", At(Anchor::kRight, {-gems.x / 2, 0}, gems), buttonRoom)};
}

Button& AddMoreButton(Text& amount, std::string name) {
  // Needs a text whose parent is its plate, as AddPurse makes it.
  GameObject& plate = *amount.Object().Parent();
  // The whole purse answers, so that the target is large enough.
  plate.SetName(std::move(name));
  GameObject& plus =
      AddImage(plate, Sprite("ui/buttons#green"), At(Anchor::kRight, {-22, 2}, {54, 58})).Object();
  AddIcon(plus, "plus", At({0, -5}, {32, 32}));
  return MakeButton(plate);
}

}  // namespace

Balances AddBalances(GameObject& parent) {
  const Balances balances = AddPurses(parent, 0);
  balances.coins.Object().Add<CoinsValueController>();
  balances.gems.Object().Add<GemsValueController>();
  return balances;
}

Overlay& AddOverlay(GameObject& parent) {
  const Balances balances = AddPurses(parent, 40);
  auto& overlay = balances.bar.Add<Overlay>();
  overlay.coins = balances.coins;
  overlay.gems = balances.gems;
  OnClick(AddMoreButton(balances.coins, "more_coins"), overlay, &Overlay::GoToCoins);
  OnClick(AddMoreButton(balances.gems, "more_gems"), overlay, &Overlay::GoToGems);
  return overlay;
}

PriceTag AddPriceTag(GameObject& parent, const Place& place) {
  GameObject& tag = AddBox(parent, "price", place);
  const float height = place.size.y;
  // Coin and gem share this square, and the number gets the rest: 82 of a tag of 120 by 38.
  const Place icon = At(Anchor::kLeft, {height / 2, 0}, Vec2{height});
  const Place number = At({height / 2, 0}, {place.size.x - height, height});
  return {AddText(tag, "", number, Outlined(height * 0.7f)), AddIcon(tag, "coin", icon).Object(),
          Hidden(AddIcon(tag, "gem", icon).Object())};
}

Image& AddPortrait(GameObject& parent, const Place& place) {
  return AddBox(AddPlate(parent, place, "sky"), "portrait", 4).Add<Image>();
}

InputField& AddNameField(GameObject& parent, const Place& place) {
  GameObject& box = AddPlate(parent, place, "paper");
  box.SetName("name");
  auto& field = MakeButton<InputField>(box);
  field.maxLetters = GameData::kNameLetters;
  TextStyle style = Inked(30, Anchor::kLeft);
  style.wrap = false;
  style.smallest = 0.4f;
  // Leaves 20 free at the left and 56 at the right, where the pencil lies.
  field.label = AddText(box, "", At({-18, 2}, place.size - Vec2{76, 20}), style);
  AddIcon(box, "pencil", At(Anchor::kRight, {-32, 2}, {36, 36}));
  return field;
}

RankBadge AddRankBadge(GameObject& parent, const Place& place) {
  Image& rank = AddImage(parent, {}, place);
  // Positions and sizes are fractions of the badge. A dark star shows until the blank image over
  // it gets a sprite.
  const auto addStar = [&](Vec2 position, float size) -> Image& {
    const Place star = At(position * place.size, size * place.size);
    AddIcon(rank.Object(), "star", star).color = Color::Hex(0x4a3f5c);
    return AddImage(rank.Object(), {}, star);
  };
  Image& left = addStar({-0.26f, 0.31f}, 0.27f);
  Image& right = addStar({0.26f, 0.31f}, 0.27f);
  return {rank, addStar({0, 0.36f}, 0.35f), left, right};
}

void AddRanks(SceneBuilder& scene) {
  GameObject& ranks = scene.Add("ranks");
  ranks.Add<RankContainer>();
  ranks.KeepAcrossScenes();
  int number = 0;
  for (const char* name : {"bronze", "silver", "gold", "platinum", "emerald", "solar", "epic"}) {
    auto& data = ranks.AddChild(name).Add<RankData>();
    // Ranks follow the order of the list, from bronze as 1 to epic as 7, so moving a name changes
    // its rank.
    data.Rank = static_cast<RankContainer::Rank>(++number);
    data.RankMain = Sprite(fmt::format("ui/ranks#{}", name));
    data.BigStar = data.SmallStar = Icon("star");
  }
}

}  // namespace ember
