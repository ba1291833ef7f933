/*
 * Builds the pages that end a level: victory, defeat and, with a backdrop of its own, the finish
 * of the game. They hang below one hidden object that carries the pause and the screen component,
 * whose methods handle their buttons. The builders store in that component the widgets that change
 * later, such as the reward, the price of going on and the two offers that share a place. The
 * pages are hidden one by one as well, so both the object and a page have to be activated for a
 * page to appear.
 */
#include "content/hud/result_pages.h"

#include "content/hud/pages.h"
#include "content/ui/badges.h"
#include "game_state/catalogue/characters.h"
#include "game_state/catalogue/mounts.h"
#include "game_state/game_data.h"
#include "game_state/startup/scenes.h"
#include "platform/animation/figure.h"
#include "screens/campaign/video_buttons.h"
#include "screens/hud/pause_menu.h"

namespace ember {
namespace {

using Screen = VictoryDeathScreen;

void AddConfetti(GameObject& page) {
  AddFigure(AddBox(page, "confetti", At(Anchor::kTop, {0, 0}, {0, 0})), "hud/confetti");
}

void AddTrophy(GameObject& parent, Vec2 position, float scale) {
  GameObject& trophy = AddBox(parent, "trophy", At(position, {0, 0}));
  trophy.SetLocalScale(scale);
  AddFigure(trophy, "hud/trophy");
}

// The player's rider and mount, jumping for joy on either side of the page.
void AddCheeringPair(GameObject& page, float x) {
  const auto add = [&](Sprite sprite, Vec2 position, Vec2 size) -> GameObject& {
    GameObject& object = AddImage(page, sprite, At(position, size)).Object();
    AddFigure(object, "hud/cheer");
    return object;
  };
  add(GameData::Character()->bigAvatar, {-x, 110}, {280, 350});
  // The scale of -1 mirrors the mount's picture left to right.
  add(GameData::Mount()->avatar, {x, 130}, {310, 310}).SetLocalScale({-1, 1});
}

// Clear of the notice on the bottom edge, and its ribbon of the balances.
GameObject& AddResultPanel(GameObject& page, std::string titleKey, std::string_view ribbon) {
  GameObject& panel = AddMotion(AddPanel(page, At({0, 30}, {620, 560})), "pop_in");
  AddRibbon(panel, std::move(titleKey), At(Anchor::kTop, {0, 8}, {450, 116}), ribbon);
  AddText(panel, CurrentLevelCaption(), At({0, -192}, {400, 44}), Inked(30));
  return panel;
}

// The bottom row of both pages: two ways out and the main action.
Button& AddWaysOn(GameObject& panel, Screen& screen, std::string name, const Face& face) {
  // The row runs from -272 to 272, as wide as the plates of 544 above it: the menu button ends at
  // -176, the map button spans -168 to -72 and the main button starts at -64, with gaps of 8. A
  // new width or centre has to keep these sums.
  const auto at = [](float x, float width) { return At(Anchor::kBottom, {x, -84}, {width, 96}); };
  OnClick(AddButton(panel, "menu", {Hue::Blue, "home"}, at(-224, 96)), screen,
          &Screen::OnToMenuClick);
  PressOnBackKey(OnClick(AddButton(panel, "map", {Hue::Blue, "map"}, at(-120, 96)), screen,
                         &Screen::OnToMapClick));
  // Returned without a handler; the pages attach what their main action does.
  return AddButton(panel, std::move(name), face, at(104, 336));
}

GameObject& AddVictoryPage(Screen& screen) {
  GameObject& page = Hidden(AddBox(screen.Object(), "victory"));
  AddRays(page, At({0, 0}, {1300, 1300}), Palette::kGold.WithAlpha(0.7f));
  AddConfetti(page);
  AddCheeringPair(page, 470);
  GameObject& panel = AddResultPanel(page, "result.victory", "green");
  AddTrophy(panel, {0, -66}, 1);

  GameObject& prize = AddPlate(panel, At({0, 84}, {544, 104}), "inset");
  screen.levelRewardText = AddPriceTag(prize, At({-142, 0}, {216, 68})).amount;
  screen.levelRewardText->style.color = Palette::kGold;
  screen.levelRewardText->SetNumber(0);
  Button& twice =
      AddButton(prize, "double", {Hue::Orange, "video", "result.double"}, At({126, 4}, {268, 84}));
  OnClick(twice, screen, &Screen::OnDoubleClick);
  auto& control = twice.Object().Add<DoublePrizeControl>();
  control.screen = screen;
  // Both parts are found by name, which needs the button's face to have a picture as well as a
  // text.
  control.VisibleElements = {twice.Object().Find("icon")->Get<Image>()};
  control.label = twice.Object().Find("label")->Get<Rect>();

  OnClick(AddWaysOn(panel, screen, "continue", {Hue::Green, "play", "result.next"}), screen,
          &Screen::OnContinueClick);
  return page;
}

GameObject& AddDefeatPage(Screen& screen) {
  GameObject& page = Hidden(AddBox(screen.Object(), "defeat"));
  GameObject& panel = AddResultPanel(page, "result.defeat", "red");
  AddFigure(AddBox(panel, "heart", At({-176, -96}, {0, 0})), "hud/heartbreak");
  AddLabel(panel, "result.second_chance", At({96, -102}, {340, 110}), Inked(28));

  GameObject& offers = AddPlate(panel, At({0, 54}, {544, 164}), "inset");
  const auto at = [](float x) { return At({x, 28}, {252, 88}); };
  AddLabel(offers, "result.revive", At({0, -48}, {500, 44}), Outlined(32));
  // The page is built before the price is known, so the button starts at 0 and the screen gets the
  // amount to set.
  const PriceButton pay = AddPriceButton(offers, "pay_continue", 0, at(-131));
  OnClick(pay.button, screen, &Screen::OnPayToContinueClick);
  screen.continueCost = pay.amount;

  // The upgrade is offered from the same death on as the video is withdrawn, so they share a place.
  AddPlate(offers, At({131, 26}, {240, 72})).tint.a = 0.2f;
  // The offers are 252 wide and centred at -131 and 131, so they cover -257 to -5 and 5 to 257,
  // within the plate's half width of 272.
  Button& watch = AddButton(offers, "watch_continue", {Hue::Blue, "video", "hud.free"}, at(131));
  screen.showAdsButton = OnClick(watch, screen, &Screen::OnWatchToContinueClick).Object();
  screen.showAdsButton->Add<WatchToContinueControl>();
  Button& upgrade =
      AddButton(offers, "upgrade", {Hue::Purple, "upgrade", "result.upgrade"}, at(131));
  // Hidden at first since it lies exactly on the video button; the two must not be shown at once.
  screen.upgradeBtn = Hidden(OnClick(upgrade, screen, &Screen::OnUpgradeClick).Object());

  OnClick(AddWaysOn(panel, screen, "again", {Hue::Green, "restart", "result.again"}), screen,
          &Screen::OnAgainClick);
  return page;
}

GameObject& AddFinishPage(Screen& screen) {
  GameObject& page = AddMotion(Hidden(AddBox(screen.Object(), "finish")), "fade_in");
  // Covers the view and takes the pointer, so presses do not reach what lies below the page.
  AddBackdrop(page, "default").blocksPointer = true;
  AddRays(page, At({0, -90}, {1100, 1100}), Palette::kWhite);
  AddConfetti(page);
  AddCheeringPair(page, 480);
  AddRibbon(page, "finish.title", At({0, -280}, {860, 124}));
  AddTrophy(page, {0, -84}, 1.5f);
  AddLabel(AddPanel(page, At({0, 124}, {640, 170})), "finish.thanks", At({0, 0}, {560, 110}),
           Inked(28));
  // Clear of the notice on the bottom edge.
  const auto at = [](float x) { return At({x, 262}, {280, 96}); };
  PressOnBackKey(OnClick(AddButton(page, "map", {Hue::Blue, "map", "hud.map"}, at(-150)), screen,
                         &Screen::OnToMapClick));
  OnClick(AddButton(page, "menu", {Hue::Green, "home", "hud.menu"}, at(150)), screen,
          &Screen::OnToMenuClick);
  return page;
}

}  // namespace

VictoryDeathScreen& AddResultScreen(SceneBuilder& scene, GameObject& shortagePage) {
  GameObject& canvas = AddCanvas(scene, "results", HudOrder::kResult);
  GameObject& object = Hidden(AddBox(canvas, "result screen"));
  // The object is already hidden here, so adding the pause does not stop the game while the level
  // is being built.
  object.Add<PausesGame>();
  auto& screen = object.Add<Screen>();
  screen.victory = Sound("effects/victory");
  screen.failure = Sound("effects/failure");
  screen.audioSource = object.Add<AudioSource>();
  screen.mapScene = Scenes::LEVEL_SELECTION;
  screen.menuScene = Scenes::MENU;
  screen.OfferGoToShopScreen = shortagePage;
  // The dimmer goes in before the pages so that it lies behind them.
  screen.overlay = AddDimmer(object);
  screen.victoryScreen = AddVictoryPage(screen);
  screen.defeatScreen = AddDefeatPage(screen);
  // Added after the victory and defeat pages, over which it stays visible, and before the finish
  // page, whose backdrop covers it.
  AddOverlay(object);
  screen.FinishGameScreen = AddFinishPage(screen);
  return screen;
}

}  // namespace ember
