/*
 * Builds the cards of the mount and rider carousels, and a short row of a mount's numbers. A
 * Template pairs a name with a build function, which makes the object it is given into a card and
 * stores the parts in the fields of its MountCard or CharacterCard. Both kinds of mount card start
 * from MakeMountCard and differ below the stats. AddRiderCarousel also sets up the carousel that
 * its cards go into.
 */
#include "content/ui/cards.h"

#include "content/ui/badges.h"
#include "content/ui/pages.h"
#include "game_state/audio/temp_audio_source.h"
#include "platform/animation/figure.h"
#include "screens/mounts/mount_card.h"

namespace ember {
namespace {

constexpr size_t kMostHearts = 5;
// The middle of a row 76 high, which so takes 108 to 184. The stats above it end at 102 and the
// main button below begins at 192, so there is little room to move it.
constexpr float kUpgradeRowY = 146;

GameObject& AddWindow(GameObject& card, const Place& place) {
  GameObject& window = AddPlate(card, place, "sky");
  // The scenery comes first, so that the picture a caller adds to the window afterwards lies over
  // it.
  AddScenery(window, "default");
  return window;
}

HealthCardUI& AddHearts(GameObject& card) {
  auto& hearts = card.Add<HealthCardUI>();
  hearts.Healthy = Icon("heart");
  hearts.Broken = Icon("heart_empty");
  for (size_t i = 0; i < kMostHearts; ++i) {
    // The images start without a sprite; HealthCardUI holds the two hearts to put in them.
    hearts.Hearts.emplace_back(AddImage(card, {}, At({InRow(i, kMostHearts, 50), 8}, {48, 48})));
  }
  return hearts;
}

void AddStats(GameObject& object, MountCard& card) {
  auto& hints = object.Add<StatsInfoShow>();
  // `stat` names three things at once: "bomb" gives the button "bomb_info", the icon "bomb" and
  // the text key "stat.bomb". The hint is a child of the card, not of the plate, and is stored
  // through the reference, so each call needs a field of its own.
  const auto add = [&](const std::string& stat, float x, Ref<GameObject>& hint,
                       auto show) -> Text& {
    GameObject& plate = AddPlate(object, At({x, 70}, {124, 64}), "inset");
    plate.SetName(stat + "_info");
    OnClick(MakeButton(plate), hints, show);
    AddIcon(plate, stat, At({-26, 0}, {52, 52}));
    hint = Hidden(AddMotion(AddPlate(object, At({0, -62}, {384, 84})), "pop_in"));
    AddLabel(*hint, "stat." + stat, At({0, 0}, {352, 70}), Outlined(24));
    return AddText(plate, "", At({28, 2}, {56, 52}), Inked(36));
  };
  card.bombsIndicator = add("bomb", -134, hints.BombsCountInfo, &StatsInfoShow::ShowBombsCountInfo);
  card.powerIndicator =
      add("fire", 0, hints.ExplosionSizeInfo, &StatsInfoShow::ShowExplosionSizeInfo);
  card.speedIndicator = add("speed", 134, hints.SpeedInfo, &StatsInfoShow::ShowSpeedInfo);
}

MountCard& MakeMountCard(GameObject& object) {
  const CardFrame frame = MakeCard(object);
  auto& card = object.Add<MountCard>();
  card.borders = frame.borders;
  card.ribbon = frame.ribbon;
  card.nameLabel = frame.heading;
  GameObject& window = AddWindow(object, At({0, -130}, {400, 216}));
  card.avatarImage = AddImage(window, {}, At({0, 2}, {222, 222}));
  card.HealthCardUIComp = AddHearts(object);
  AddStats(object, card);
  return card;
}

Image& AddSilhouette(GameObject& parent, float x) {
  Image& silhouette = AddImage(parent, {}, At({x, 0}, {84, 84}));
  // Black at 55%, so that a picture put in later shows as a dark shape.
  silhouette.color = Color::Hex(0x000000, 0.55f);
  return silhouette;
}

void AddUpgradeRow(GameObject& object, MountCard& card) {
  // Two boxes share this place: "next level" with the button, and "top level", which starts
  // hidden. Showing both at once would lay one over the other.
  const Place row = At({0, kUpgradeRowY}, {400, 76});
  card.upgradeElem = AddBox(object, "next level", row);
  card.upgradeAvatar = AddSilhouette(*card.upgradeElem, -158);

  Button& upgrade = AddButton(*card.upgradeElem, "upgrade", {Hue::Orange}, At({42, 2}, {310, 72}));
  AddLabel(upgrade.Object(), "mounts.upgrade", At({-62, -5}, {160, 48}), Outlined(25));
  // Only the amount is kept, so nothing here can switch the tag from its coin to the gem.
  card.upgradeCostLabel = AddPriceTag(upgrade.Object(), At({84, -5}, {120, 38})).amount;
  card.upgradeButton = OnClick(upgrade, card, &MountCard::OnUpgradeClickCall);

  card.NoUpgrade = Hidden(AddBox(object, "top level", row));
  AddLabel(*card.NoUpgrade, "mounts.top_level", At({0, 0}, {270, 56}), Inked(28));
  for (const float x : {-166.0f, 166.0f}) AddIcon(*card.NoUpgrade, "star", At({x, 0}, {52, 52}));

  card.UgradeEff = {"upgrade effect",
                    [](GameObject& effect) { AddFigure(effect, "effects/upgrade"); }};
  card.UpgradeTried.Subscribe(card, [](bool paid) {
    TempAudioSource::Create(Sound(paid ? "effects/upgrade" : "effects/denied"));
  });
}

Button& AddFriendsButton(GameObject& card) {
  Button& button = AddButton(card, "with_friends", {Hue::Green}, kCardButton);
  AddIcon(button.Object(), "friends", At({-112, -5}, {56, 56}));
  // Both captions lie in the same place. Their names replace the "label" that AddText gives, and
  // tell them apart.
  for (const auto& [name, key] : {std::pair{"Play", "menu.play"}, {"Choose", "mounts.select"}}) {
    AddLabel(button.Object(), key, At({28, -5}, {210, 60}), Outlined(34)).Object().SetName(name);
  }
  return button;
}

std::pair<Button&, PriceTag> AddBuyButton(GameObject& card) {
  Button& buy = AddButton(card, "buy", {Hue::Orange}, kCardButton);
  return {buy, AddPriceTag(buy.Object(), At({0, -5}, {180, 54}))};
}

Button& AddSelectButton(GameObject& card) {
  return AddButton(card, "select", {Hue::Green, "tick", "mounts.select"}, kCardButton);
}

void BuildOwnedMountCard(GameObject& object) {
  MountCard& card = MakeMountCard(object);
  AddUpgradeRow(object, card);
  // The three buttons lie on top of one another at `kCardButton`, and none is hidden here.
  card.playButton = AddButton(object, "play", {Hue::Green, "play", "menu.play"}, kCardButton);
  card.playWithFriendsButton = AddFriendsButton(object);
  card.selectButton = AddSelectButton(object);
  OnClick(*card.playButton, card, &MountCard::OnPlayClickCall);
  OnClick(*card.playWithFriendsButton, card, &MountCard::OnPlayWithFriendsCall);
  OnClick(*card.selectButton, card, &MountCard::OnSelectClickCall);
}

void BuildMountForSaleCard(GameObject& object) {
  MountCard& card = MakeMountCard(object);
  // This row has no button and there is no "top level" box, so `upgradeButton`, `NoUpgrade` and
  // `playButton` stay unset on this card. Code that serves both kinds of mount card must not count
  // on them.
  card.upgradeElem = AddBox(object, "next levels", At({0, kUpgradeRowY}, {400, 76}));
  AddLabel(*card.upgradeElem, "shop.grows", At({-108, 0}, {176, 64}), Inked(24));
  card.mystery2 = AddSilhouette(*card.upgradeElem, 30);
  AddIcon(*card.upgradeElem, "right", At({90, 0}, {28, 28}));
  card.mystery3 = AddSilhouette(*card.upgradeElem, 152);

  const auto [buy, price] = AddBuyButton(object);
  card.buyButton = OnClick(buy, card, &MountCard::OnBuyClickCall);
  card.buyCostLabel = price.amount;
  card.coinImg = price.coin;
  card.gemImg = price.gem;
  card.boughtElem = AddOwnedMark(object);
}

void BuildRiderCard(GameObject& object) {
  auto& card = object.Add<CharacterCard>();
  card.CharacterName = MakeCard(object).heading;
  GameObject& window = AddWindow(object, At({0, -34}, {400, 408}));
  card.characterImage = AddImage(window, {}, At({0, 12}, {300, 376}));

  const auto [buy, price] = AddBuyButton(object);
  // Both buttons call the same Action, and nothing here tells it which one was pressed.
  card.cost = OnClick(buy, card, &CharacterCard::Action).Object();
  card.Price = price.amount;
  card.CoinIcon = price.coin;
  card.GemIcon = price.gem;
  card.actionButton = OnClick(AddSelectButton(object), card, &CharacterCard::Action);
  card.BoughtElem = AddOwnedMark(object);
}

}  // namespace

Template OwnedMountCard() { return {"mount card", BuildOwnedMountCard}; }

Template MountForSaleCard() { return {"mount card", BuildMountForSaleCard}; }

CharacterMenuController& AddRiderCarousel(GameObject& parent) {
  CarouselControls controls;
  auto& riders = AddCarousel(parent, controls).Add<CharacterMenuController>();
  // AddCarousel has filled the local `controls` by now. This copies them into the controller's
  // base part, so it must come after that call.
  static_cast<CarouselControls&>(riders) = controls;
  riders.characterCard = {"rider card", BuildRiderCard};
  return riders;
}

void AddStatsRow(GameObject& parent, const MountInfo& mount, Vec2 position) {
  GameObject& row = AddPlate(parent, At(position, {264, 48}));
  // The icons go at -106, -45, 16 and 77, with each number 29 further right. The last number ends
  // at 119, inside the plate's half width of 132, so a fifth pair would not fit at this step.
  float x = -106;
  for (const auto& [icon, value] : {std::pair{"heart", mount.mountHealth},
                                    {"bomb", mount.bombs},
                                    {"fire", mount.bombPower},
                                    {"speed", mount.speed}}) {
    AddIcon(row, icon, At({x, 0}, {34, 34}));
    AddText(row, std::to_string(value), At({x + 29, 0}, {26, 36}), Outlined(24));
    x += 61;
  }
}

}  // namespace ember
