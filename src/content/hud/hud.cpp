/*
 * Builds the display shared by levels and matches on two canvases: one for the controls, stats,
 * hearts and pause button, and one for the pause dialog. AddHud creates the components and passes
 * them to the helpers, which fill in their fields with the objects they make. It returns
 * references to the main parts so that the screens built afterwards can be tied to them. Whether a
 * match is on is read while the dialog is built, and that settles its texts and buttons.
 */
#include "content/hud/hud.h"

#include "content/hud/controls.h"
#include "content/hud/pages.h"
#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "platform/storage/localisation.h"
#include "screens/hud/pause_menu.h"

namespace ember {
namespace {

Template HeartTemplate() {
  return {"heart", [](GameObject& object) {
            object.Add<Rect>(Anchor::kTopLeft, Vec2{0}, Vec2{56});
            // Has no sprite yet; the controller below holds the three it can show.
            object.Add<Image>();
            auto& heart = object.Add<HeartIconController>();
            heart.Healthy = Icon("heart");
            heart.Broken = Icon("heart_empty");
            heart.Bonus = Icon("heart_bonus");
            AddMotion(object, "pop_in");
          }};
}

HealthBarController& AddHearts(GameObject& canvas) {
  GameObject& row = AddBox(canvas, "hearts");
  auto& bar = row.Add<HealthBarController>();
  bar.HeartIconPref = HeartTemplate();
  // Two units less than the 56 of an icon.
  bar.Offset = 54;
  // A box without size, since a point is wanted and not an area.
  bar.StartPoint = AddBox(row, "first heart", At(Anchor::kTopLeft, {46, 44}, {0, 0})).Get<Rect>();
  return bar;
}

void AddStats(GameObject& canvas, panels& counters) {
  GameObject& plate = AddPlate(canvas, At(Anchor::kTopLeft, {146, 104}, {256, 50}));
  // Makes one pair of icon and number. The text goes into the counter field passed as `number`,
  // and the icon's object is returned for the pulse animation.
  const auto add = [&](size_t index, std::string_view icon, Ref<Text>& number) -> GameObject& {
    // The icon covers x - 38 to x + 2 and the number x to x + 38, so a pair is 76 wide and fits
    // the spacing of 80.
    const float x = InRow(index, 3, 80);
    number = AddText(plate, "", At({x + 19, 0}, {38, 36}), Outlined(27));
    return AddIcon(plate, icon, At({x - 18, -1}, {40, 40})).Object();
  };
  auto& pulses = plate.Add<StatsAnimController>();
  pulses.BombsCount = add(0, "bomb", counters.char_num_bomb);
  pulses.ExplosionSize = add(1, "fire", counters.char_size_boom);
  pulses.Speed = add(2, "speed", counters.char_speed);
}

Text& AddPausePanel(GameObject& canvas, pause& menu) {
  const bool inMatch = GameData::Multiplayer();
  const Dialog dialog = AddPausingDialog(canvas, "pause panel", inMatch ? "hud.menu" : "hud.paused",
                                         {560, 450}, "blue");
  menu.pausePanel = dialog.root;
  GameObject& panel = dialog.panel;
  // Uses AddText because the words are already localised, where AddLabel takes a key. The text is
  // returned so that its line can be changed later, as the lost connection notice does in a match.
  Text& note = AddText(panel, inMatch ? Localise("hud.match_goes_on") : CurrentLevelCaption(),
                       At({0, -122}, {460, 56}), Inked(36));
  Button& resume =
      AddButton(panel, "resume", {Hue::Green, "play", "hud.resume"}, At({0, -22}, {420, 108}));
  PressOnBackKey(OnClick(resume, menu, &pause::notpauseButton));

  // A match has no map button. Its row is menu 0 and sound 1, while a level has menu 0, map 1 and
  // sound 2, so `count - 1` puts sound last in both.
  const size_t count = inMatch ? 2 : 3;
  const auto add = [&](size_t index, std::string name, const Face& face, std::string key,
                       void (pause::*operation)()) -> Button& {
    const float x = InRow(index, count, 152);
    AddLabel(panel, std::move(key), At({x, 166}, {146, 30}), Inked(22));
    return OnClick(AddButton(panel, std::move(name), face, At({x, 100}, {116, 96})), menu,
                   operation);
  };
  add(0, "menu", {Hue::Red, "home"}, inMatch ? "hud.leave" : "hud.menu", &pause::menu);
  if (!inMatch) add(1, "map", {Hue::Blue, "map"}, "hud.map", &pause::level_selection);
  Button& sound = add(count - 1, "sound", {Hue::Blue, "sound_on"}, "hud.sound", &pause::sound);
  // Relies on AddButton naming its picture "icon". The menu keeps that image and both sprites, on
  // first and off second, so that the icon can follow the setting.
  menu.sprite_button_sound = sound.Object().Find("icon")->Get<Image>();
  menu.sprite_s = {Icon("sound_on"), Icon("sound_off")};
  return note;
}

}  // namespace

Hud AddHud(SceneBuilder& scene) {
  GameObject& canvas = AddCanvas(scene, "hud", HudOrder::kControls);
  canvas.SetTag(Tags::PANELS);
  auto& counters = canvas.Add<panels>();
  counters.ControlsImages = AddControls(canvas);
  AddStats(canvas, counters);

  auto& menu = canvas.Add<pause>();
  const Place corner = At(Anchor::kTopRight, {-62, 58}, {84, 84});
  // The back key is tied to this button here and to Resume in the dialog, so one key serves both
  // ways.
  PressOnBackKey(
      OnClick(AddButton(canvas, "pause", {Hue::Blue, "pause"}, corner), menu, &pause::PauseButton));
  Text& note = AddPausePanel(AddCanvas(scene, "pause menu", HudOrder::kPause), menu);
  return {canvas, counters, AddHearts(canvas), menu, note};
}

}  // namespace ember
