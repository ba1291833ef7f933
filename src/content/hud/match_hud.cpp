/*
 * Adds what a match shows beyond the common HUD: a clock, a countdown, a strip of opponents, the
 * result pages and a notice of a lost connection. The functions build objects, hide those that
 * wait for their moment and store them in the fields of a component, which is left to show and
 * fill them. The results and the notice take a finished Hud, so AddHud has to run before them. The
 * canvas orders settle what covers what.
 */
#include "content/hud/match_hud.h"

#include "content/hud/online_overlays.h"
#include "content/hud/pages.h"
#include "content/ui/badges.h"
#include "game_state/catalogue/characters.h"
#include "game_state/catalogue/mounts.h"
#include "game_state/game_data.h"
#include "online/match/delay_before_game_start.h"
#include "online/match/lost_connection_notice.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/opponents_strip.h"
#include "online/match/victory_death_screen_multiplayer.h"
#include "platform/animation/figure.h"
#include "screens/hud/pause_menu.h"

namespace ember {
namespace {

using Results = VictoryDeathScreenMultiplayer;

// Five above the pause page, so that the countdown is drawn over it.
constexpr int kCountdownOrder = HudOrder::kPause + 5;
// Over the pause page and the shops, which it closes or which cannot open in a match.
constexpr int kLostConnectionOrder = HudOrder::kResult;
// This many slots are made in advance, before it is known who will fill them.
constexpr size_t kOpponents = 3;
constexpr Color kHurry = Color::Hex(0xff5a4a);
// The rewards' plate, in the middle of a result panel, with room above the ways out.
constexpr float kPrizeY = 82;
// The plate ends 82 + 42 = 124 below the centre of the 540-high panel, and the buttons start at
// 270 - 80 - 48 = 142, which leaves a gap of 18.
constexpr float kPrizeHeight = 84;

// Small, and a little see-through, since it lies over the edge of the field.
void AddOpponent(PlayersRatingUI& strip, size_t index) {
  // Gives 138, 212 and 286. Plates are 66 high, so 8 units lie between them, and the first begins
  // at 105, just below the pause button, which ends at 100.
  const float y = 138 + 74 * static_cast<float>(index);
  GameObject& plate = AddPlate(strip.Object(), At(Anchor::kTopRight, {-112, y}, {200, 66}));
  plate.SetName(fmt::format("opponent {}", index + 1));
  plate.Get<Image>()->color.a = 0.85f;
  // Use this reference within the call only, since adding the next slot may move the earlier ones.
  PlayersRatingUI::PlayerUI& slot = strip.Players.emplace_back();
  slot.root = plate;
  const Place portrait = At(Anchor::kLeft, {34, 0}, {54, 54});
  slot.Avatar = AddPortrait(plate, portrait);
  TextStyle name = Outlined(20);
  name.align = Anchor::kLeft;
  // Keeps a long name on one line of the narrow plate, and `smallest` lets it shrink to fit.
  name.wrap = false;
  name.smallest = 0.5f;
  slot.Name = AddText(plate, "", At({30, -13}, {124, 26}), name);
  slot.Rank = AddRankBadge(plate, At({-14, 15}, {34, 34}));
  // The skull and the unplugged sign share the portrait's centre. The skull is 44 wide and leaves
  // 5 of the portrait showing on either side; the sign covers all 54.
  Image& skull = AddIcon(plate, "skull", At(Anchor::kLeft, {34, 0}, {44, 44}));
  slot.DeadIcon = Hidden(AddMotion(skull.Object(), "pop_in"));
  slot.DisconnectedIcon = Hidden(
      AddMotion(AddImage(plate, Sprite("hud/match#unplugged"), portrait).Object(), "pop_in"));
}

GameObject& AddResultPanel(GameObject& page, std::string titleKey, std::string_view ribbon) {
  GameObject& panel = AddMotion(AddPanel(page, At({0, 30}, {600, 540})), "pop_in");
  AddRibbon(panel, std::move(titleKey), At(Anchor::kTop, {0, 8}, {520, 116}), ribbon);
  return panel;
}

// Experience, and coins after a victory, on an inset plate.
Text& AddReward(GameObject& plate, std::string_view icon, float x) {
  // The icon covers x - 80 to x - 24 and the number x - 26 to x + 94. On the victory plate, 500
  // wide, the star's pair runs from -190 to -16 and the coin's from 40 to 214, so they stay apart.
  AddIcon(plate, icon, At({x - 52, 0}, {56, 56}));
  TextStyle style = Outlined(40, Palette::kGold);
  style.align = Anchor::kLeft;
  return AddText(plate, "", At({x + 34, 2}, {120, 56}), style);
}

void AddWaysOut(GameObject& panel, Results& results) {
  // Measured from the middle of the panel's lower edge. The menu button covers -238 to -142 and
  // the other -120 to 240, both inside the panel's half-width of 300.
  const auto at = [](float x, float width) { return At(Anchor::kBottom, {x, -80}, {width, 96}); };
  // The back key goes to the menu, so it cannot start a new match by accident.
  PressOnBackKey(OnClick(AddButton(panel, "menu", {Hue::Blue, "home"}, at(-190, 96)), results,
                         &Results::OnToMenuClick));
  OnClick(AddButton(panel, "again", {Hue::Green, "battle", "match.again"}, at(60, 360)), results,
          &Results::OnFindGame);
}

GameObject& AddVictoryPage(Results& results) {
  // The page is a child of `results.panel`, which must be set before this call.
  GameObject& page = Hidden(AddBox(*results.panel, "victory"));
  // The rays and the confetti are added ahead of the panel so that they lie behind it.
  AddRays(page, At({0, 0}, {1300, 1300}), Palette::kGold.WithAlpha(0.7f));
  AddFigure(AddBox(page, "confetti", At(Anchor::kTop, {0, 0}, {0, 0})), "hud/confetti");
  GameObject& panel = AddResultPanel(page, "result.victory", "green");
  GameObject& trophy = AddBox(panel, "trophy", At({0, -100}, {0, 0}));
  trophy.SetLocalScale(0.9f);
  AddFigure(trophy, "hud/trophy");
  AddLabel(panel, "match.victory_about", At({0, 10}, {520, 44}), Inked(28));
  GameObject& prize = AddPlate(panel, At({0, kPrizeY}, {500, kPrizeHeight}), "inset");
  results.victoryExperience = AddReward(prize, "star", -110);
  results.victoryCoins = AddReward(prize, "coin", 120);
  AddWaysOut(panel, results);
  return page;
}

GameObject& AddDefeatPage(Results& results) {
  GameObject& page = Hidden(AddBox(*results.panel, "defeat"));
  GameObject& panel = AddResultPanel(page, "result.defeat", "red");
  AddFigure(AddBox(panel, "heart", At({0, -110}, {0, 0})), "hud/heartbreak");
  AddLabel(panel, "match.defeat_about", At({0, 6}, {520, 70}), Inked(28));
  // Narrower than the plate for a victory, as a defeat shows experience but no coins.
  GameObject& prize = AddPlate(panel, At({0, kPrizeY}, {300, kPrizeHeight}), "inset");
  // Shifted right of the plate's centre so that the star and a short number sit in the middle.
  results.defeatExperience = AddReward(prize, "star", 12);
  AddWaysOut(panel, results);
  return page;
}

}  // namespace

Text& AddMatchClock(GameObject& canvas, MultiplayerGameController& match) {
  GameObject& plate = AddMotion(AddPlate(canvas, At(Anchor::kTop, {0, 52}, {196, 72})), "pulse");
  plate.SetName("clock");
  AddIcon(plate, "clock", At({-62, 0}, {52, 52}));
  TextStyle style = Outlined(40);
  // Keeps the time on one line whatever its width.
  style.wrap = false;
  Text& time = AddText(plate, "", At({22, 2}, {120, 56}), style);
  match.GameTimer = time;
  match.clockPlate = plate;
  // The text's own colour is stored beside the hurry colour, so that the clock can change back.
  match.calmColour = style.color;
  match.hurryColour = kHurry;
  return time;
}

DelayBeforeGameStart& AddCountdown(SceneBuilder& scene) {
  GameObject& canvas = AddCanvas(scene, "countdown", kCountdownOrder);
  auto& countdown = canvas.Add<DelayBeforeGameStart>();
  // All that is seen hangs on this hidden box and not on the canvas, so the component on the
  // canvas stays active while nothing shows.
  GameObject& shown = Hidden(AddBox(canvas, "waiting"));
  // Lighter than a full dimming, so that players can study the field while they wait.
  AddDimmer(shown).Get<Image>()->color.a = 0.35f;
  AddRays(shown, At({0, 40}, {760, 760}));
  AddRibbon(shown, "match.get_ready", At({0, -170}, {560, 110}), "blue");
  GameObject& disc = AddMotion(
      AddImage(shown, Sprite("hud/match#medallion"), At({0, 40}, {250, 250})).Object(), "pulse");
  countdown.Countdown = AddText(disc, "", At({0, -2}, {180, 180}), Outlined(140));
  countdown.WaitGameAnim = shown;
  return countdown;
}

void AddOpponentsStrip(GameObject& canvas) {
  auto& strip = AddBox(canvas, "opponents").Add<PlayersRatingUI>();
  for (size_t index = 0; index < kOpponents; ++index) AddOpponent(strip, index);
}

VictoryDeathScreenMultiplayer& AddMatchResults(SceneBuilder& scene, const Hud& hud) {
  GameObject& canvas = AddCanvas(scene, "results", HudOrder::kResult);
  auto& results = canvas.Add<Results>();
  results.hud = hud.canvas;
  // Comes before the pages, which are built inside it. The dimmer goes in next so that it lies
  // behind both of them.
  results.panel = AddBox(canvas, "result screen");
  results.overlay = AddDimmer(*results.panel);
  results.victory = Sound("effects/victory");
  results.failure = Sound("effects/failure");
  results.audioSource = canvas.Add<AudioSource>();
  results.victoryScreen = AddVictoryPage(results);
  results.defeatScreen = AddDefeatPage(results);
  // The pages are hidden on their own as well, so showing a result takes two steps: the panel, and
  // then the page for victory or defeat.
  Hidden(*results.panel);
  return results;
}

void AddLostConnectionNotice(SceneBuilder& scene, const Hud& hud) {
  GameObject& canvas = AddCanvas(scene, "lost connection", kLostConnectionOrder);
  auto& notice = canvas.Add<LostConnectionNotice>();
  // The pause sits on an empty object apart from the page, so the field can be stopped without
  // showing the notice, or the other way round.
  notice.still = Hidden(AddBox(canvas, "still field"));
  notice.still->Add<PausesGame>();
  notice.page =
      AddToMenuNotice(canvas, "lost connection notice", "match.lost.title",
                      Sprite("hud/match#unplugged"), "match.lost.text", "lost_connection_menu")
          .dialog.root;
  notice.hud = hud.canvas;
  // The menu and its note come from the HUD, so that the notice can close the pause page and
  // replace the line that says the match goes on.
  notice.pauseMenu = hud.menu;
  notice.pauseNote = hud.pauseNote;
  notice.pauseNoteKey = "hud.connection_lost";
}

}  // namespace ember
