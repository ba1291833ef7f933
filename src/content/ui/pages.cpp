/*
 * Assembles the larger pieces of the screens outside a level from boxes, plates and buttons.
 * Children added later lie over earlier ones, and BringToFront is used where that order is not
 * enough. Some functions reach parts that others made through their name or parent, as
 * AddChosenMark does with the glow of AddTile, so names and nesting must be changed on both sides.
 */
#include "content/ui/pages.h"

#include "game_state/game_data.h"
#include "platform/animation/figure.h"
#include "screens/audio/sound_on_click.h"

namespace ember {
namespace {

// Cards and arrows share this height, so that the arrows stay level with the cards.
constexpr float kCardsY = 48;

// The whole of the neighbouring card answers as the arrow, so its own buttons cannot be pressed.
Button& AddArrow(GameObject& stage, std::string name, std::string_view icon, float side) {
  // The middle card is 460 wide and ends at 230. The right zone runs from 240 to 636, so it leaves
  // that card's buttons free.
  GameObject& zone = AddBox(stage, std::move(name), At({side * 438, kCardsY}, {396, 440}));
  GameObject& disc =
      AddImage(zone, Sprite("ui/discs#orange"), At({side * 144, 0}, {100, 100})).Object();
  AddIcon(disc, icon, At({0, -5}, {50, 50}));
  auto& button = zone.Add<Button>();
  zone.Add<SoundOnClick>(Sound("effects/swipe"));
  return button;
}

}  // namespace

GameObject& AddScreen(SceneBuilder& scene, std::string_view backdrop) {
  GameObject& screen = AddCanvas(scene, "screen");
  AddBackdrop(screen, backdrop);
  return screen;
}

Text& AddTitle(GameObject& parent, std::string key) {
  GameObject& plate = AddPlate(parent, At(Anchor::kTop, {0, 54}, {392, 70}));
  return AddLabel(plate, std::move(key), At({0, 0}, {360, 60}), Outlined(40));
}

Tile AddTile(GameObject& parent, std::string name, std::string captionKey, const Place& place,
             std::string_view frame) {
  constexpr float kCaptionHeight = 72;
  GameObject& tile = AddBox(parent, std::move(name), place);
  Hidden(AddBox(tile, "glow", -14)).Add<Image>(Sprite("ui/panels#glow"));
  AddBox(tile, "frame").Add<Image>(Sprite(fmt::format("ui/panels#{}", frame)));
  // A tile of 300 by 400 gets a window of 244 by 272, raised by 36. That leaves 28 above it and 28
  // + 72 below, where the caption goes.
  const Vec2 room = place.size - Vec2{56, 56 + kCaptionHeight};
  GameObject& window = AddPlate(tile, At({0, -kCaptionHeight / 2}, room), "sky");
  AddLabel(tile, std::move(captionKey), At(Anchor::kBottom, {0, -62}, {room.x, 64}), Inked(30));
  return {MakeButton(tile), window};
}

void AddScenery(GameObject& window, std::string_view backdrop) {
  GameObject& view = AddBox(window, "view", 4);
  // The backdrop covers its box and may reach past it, so the view cuts it off. The rim lies
  // outside the view and is not cut.
  view.Get<Rect>()->clips = true;
  AddBackdrop(view, backdrop);
  AddBox(window, "rim").Add<Image>(Sprite("ui/plates#rim"));
}

void AddIconOnRays(GameObject& window, std::string_view icon) {
  AddRays(window, At({0, 0}, {290, 290}), Color::Hex(0xfff3a6));
  AddMotion(AddIcon(window, icon, At({0, 0}, {190, 190})).Object(), "pulse");
}

GameObject& AddChosenMark(const Tile& tile) {
  // Needs a tile from AddTile, whose hidden "glow" this looks up. The tick is a child of the glow,
  // so switching the glow shows or hides both.
  GameObject& glow = *tile.button.Object().Find("glow");
  GameObject& tick = AddIcon(glow, "tick", At(Anchor::kTopRight, {-34, 30}, {80, 80})).Object();
  tick.Add<BringToFront>();
  AddMotion(tick, "pop_in");
  return glow;
}

GameObject& AddRiddenMount(GameObject& parent, const MountCardContent& mount, Vec2 feet,
                           float scale) {
  constexpr float kFeetBelowOrigin = 40;
  GameObject& figure =
      AddBox(parent, "mount", At(feet - Vec2{0, kFeetBelowOrigin * scale}, {0, 0}));
  figure.SetLocalScale(scale);
  AddFigure(figure, "mounts/" + mount.Object().Name());
  figure.Find("front")->SetActive(false);
  figure.Find("side")->SetActive(true);
  // The parts can be found only after AddFigure has built them. The rider's picture is read once,
  // so a later change of character does not reach this figure.
  figure.Find("side/rider")->Get<SpriteRenderer>()->sprite = GameData::Character()->skin->side;
  return figure;
}

GameObject& AddCarousel(GameObject& parent, CarouselControls& controls) {
  GameObject& stage = AddBox(parent, "carousel");
  auto& detector = stage.Add<SwipeDetector>();
  GameObject& cards = AddBox(stage, "cards", At({0, kCardsY}, {0, 0}));
  controls.detector = detector;
  AddNoticeSpotAtBottomLeft(stage);
  // The left arrow acts as a swipe to the right, which pulls the previous card in; the other arrow
  // mirrors it.
  controls.leftButton =
      OnClick(AddArrow(stage, "previous", "left", -1), detector, &SwipeDetector::OnSwipeRight);
  controls.rightButton =
      OnClick(AddArrow(stage, "next", "right", 1), detector, &SwipeDetector::OnSwipeLeft);
  return cards;
}

CardFrame MakeCard(GameObject& card, std::string_view look) {
  card.Add<Rect>(Anchor::kCentre, Vec2{0}, Vec2{460, 540});
  AddFigure(card, "ui/card");
  auto& borders = card.Add<Image>(Sprite(fmt::format("ui/panels#{}", look)));
  // `look` picks both the panel and the ribbon, so it must name a picture in each sheet. The
  // ribbon is brought to the front because the card's other parts are added later.
  Text& heading = AddRibbon(card, {}, At(Anchor::kTop, {0, 4}, {440, 82}), look);
  GameObject& ribbon = *heading.Object().Parent();
  ribbon.Add<BringToFront>();
  return {borders, *ribbon.Get<Image>(), heading};
}

GameObject& AddOwnedMark(GameObject& card) {
  GameObject& mark = Hidden(AddBox(card, "owned", At({0, 204}, {300, 64})));
  AddIcon(mark, "tick", At({-100, 0}, {56, 56}));
  AddLabel(mark, "shop.owned", At({34, 0}, {200, 56}), Inked(32));
  return AddMotion(mark, "pop_in");
}

ExitDialog AddExitDialog(GameObject& parent) {
  // The dialog starts hidden, as AddDialog makes it, and the back key answers "stay".
  const Dialog dialog = AddDialog(parent, "exit dialog", "exit.title", {620, 340});
  dialog.root.Add<BringToFront>();
  AddLabel(dialog.panel, "exit.question", At({0, -34}, {520, 110}), Inked(34));
  return {
      dialog.root,
      AddButton(dialog.panel, "quit", {Hue::Red, "power", "exit.yes"}, At({-136, 84}, {256, 88})),
      PressOnBackKey(AddButton(dialog.panel, "stay", {Hue::Green, "play", "exit.no"},
                               At({136, 84}, {256, 88})))};
}

}  // namespace ember
