/*
 * Fills the hint library with one child per hint, each holding a Bubble with an id and a template
 * that can build the hint. The entries of kHints become speech bubbles, while the two ids from the
 * header get full-screen pages: a choice of controls and a video. AddHintLibrary stores builders
 * without running them itself, so what they refer to must outlive the call.
 */
#include "content/hud/hints.h"

#include "content/hud/controls.h"
#include "content/hud/pages.h"
#include "content/tuning.h"
#include "platform/animation/figure.h"
#include "screens/hud/pause_menu.h"
#include "screens/tutorials/tutorials.h"

namespace ember {
namespace {

constexpr int kAboveTheWeather = 30;

// A speech bubble: its text is "hint.NAME", beside a sprite or a figure.
struct Hint {
  // Ids 1 and 2 belong to the full-screen tutorials, so the table must keep clear of them.
  int id;
  std::string_view name;
  // Read only if `figure` is empty. An entry with a figure leaves this blank.
  std::string_view sprite;
  std::string_view figure = {};
  // Applies to figures alone; sprites are fitted to the picture box instead. The golem needs 0.3
  // where the default is 0.6.
  float figureScale = 0.6f;
};

// The library's builders keep references to these entries, so the table must live as long as the
// program. Hints may share a picture, as captive, scout and twins do, since the text comes from
// the name.
constexpr auto kHints = std::to_array<Hint>({
    {10, "walk", "ui/icons#arrows"},
    {11, "bomb", "ui/icons#bomb"},
    {12, "stand_clear", "ui/icons#fire"},
    {13, "bonus_block", "tiles/default#bonus_block"},
    {14, "bonuses", "field/bonuses#fire"},
    {15, "exit", "", "field/end_point", 0.38f},
    {16, "chest", "", "field/chest"},
    {17, "tnt", "tiles/default#tnt"},
    {18, "thorns", "tiles/default#thorns"},
    {19, "switch", "tiles/default#switch_up"},
    {20, "chain", "ui/icons#bomb"},
    {21, "shield", "ui/icons#shield"},
    {22, "immortality", "field/bonuses#immortality"},
    {23, "potions", "hud/potions#yellow"},
    {24, "hearts", "ui/icons#heart"},
    {25, "upgrade", "ui/icons#upgrade"},
    {30, "flower", "", "enemies/flower"},
    {31, "eater", "", "enemies/eater"},
    {32, "chaser", "", "enemies/chaser"},
    {33, "patroller", "", "enemies/patroller"},
    {34, "runner", "", "enemies/runner"},
    {35, "shooter", "", "enemies/shooter"},
    {36, "ambusher", "", "enemies/ambusher"},
    {37, "tentacles", "enemies/lurker#tentacle"},
    {38, "golem", "", "enemies/golem", 0.3f},
    {40, "captive", "", "captives/lamb"},
    {41, "escort", "", "captives/reward_zone", 0.5f},
    {50, "shutters", "", "enemies/shooter"},
    {51, "scout", "", "captives/lamb"},
    {52, "refuge", "", "enemies/golem", 0.3f},
    {53, "twins", "", "captives/lamb"},
    {54, "cages", "tiles/default#switch_up"},
});

void BuildSpeechBubble(GameObject& object, const Hint& hint) {
  auto& bubble = object.Add<BubbleAnim>();
  bubble.Interval = Tuning("hud").Float("hintLinger");
  bubble.drawOrder = kAboveTheWeather;
  bubble.openClip = Sound("effects/hint");
  AddFigure(object, "hud/bubble");
  // The balloon is a part of the figure, so the figure has to be added first and must have a part
  // of this name. The paper hangs on that part in order to move with it.
  GameObject& balloon = *object.Find("balloon");
  GameObject& paper = AddPlate(balloon, At({0, -66}, {500, 116}), "paper");
  AddImage(paper, Sprite("hud/bubble_tail"), At(Anchor::kBottom, {-16, 9}, {48, 40}));
  AddLabel(paper, fmt::format("hint.{}", hint.name), At({46, 2}, {376, 92}), Inked(25));
  GameObject& picture = AddBox(paper, "picture", At(Anchor::kLeft, {58, 2}, {84, 84}));
  if (hint.figure.empty()) {
    picture.Add<Image>(Sprite(hint.sprite));
  } else {
    // Figures sit 10 units lower than sprites would. The shift is made on the box, before the
    // figure is added inside it.
    picture.Get<Rect>()->position.y += 10;
    picture.SetLocalScale(hint.figureScale);
    AddFigure(picture, hint.figure);
  }
}

// Leaves out the play button because the two users close the video differently: the video tutorial
// calls CloseVideo on this bubble, while the controls tutorial has its buttons on a separate
// object.
VideoBubble& AddVideo(GameObject& object) {
  object.Add<Canvas>(HudOrder::kTutorial);
  object.Add<PausesGame>();
  auto& video = object.Add<VideoBubble>();
  video.Clip = "tutorial";
  video.Target = AddCinema(object, "tutorial.video");
  return video;
}

// Comes without an action, which the caller must attach. The back key presses it too.
Button& AddPlayButton(GameObject& canvas) {
  return PressOnBackKey(
      AddButton(canvas, "close_video", {Hue::Green, "play", "tutorial.play"}, kCinemaButton));
}

void BuildVideoTutorial(GameObject& object) {
  VideoBubble& video = AddVideo(object);
  OnClick(AddPlayButton(object), video, &VideoBubble::CloseVideo);
}

void BuildVideoButtons(GameObject& object) {
  // One above the video's order, so that the button is drawn over the picture. It starts hidden,
  // as does the video it goes with.
  Hidden(object).Add<Canvas>(HudOrder::kTutorial + 1);
  // The lambda keeps a reference to the object that the button itself hangs on, so the reference
  // lasts as long as the button does.
  OnClick(AddPlayButton(object), [&object] { VideoBubble::CloseVideoInGroup(object); });
}

Button& AddScheme(GameObject& panel, std::string_view name, float x, void (*draw)(GameObject&)) {
  GameObject& card = AddPlate(panel, At({x, -44}, {330, 310}), "sky");
  card.SetName(fmt::format("choose_{}", name));
  // The box has no size and serves as the origin for `draw`. At a scale of 0.76 the 256-unit
  // picture comes out about 195 wide, inside a card of 330.
  GameObject& picture = AddBox(card, "picture", At({0, -44}, {0, 0}));
  picture.SetLocalScale(0.76f);
  draw(picture);
  GameObject& label = AddImage(card, Sprite("ui/buttons#green"), At({0, 104}, {290, 80})).Object();
  AddLabel(label, fmt::format("tutorial.{}", name), At({0, -5}, {250, 52}), Outlined(32));
  // The whole card takes the click; the green image within it is just a backing for the label.
  return MakeButton(card);
}

void BuildControlsTutorial(GameObject& object) {
  using Tutorial = FullScreenImageBubble;
  object.Add<Canvas>(HudOrder::kTutorial);
  const Dialog dialog = AddDialog(object, "page", "tutorial.title", {800, 620}, "blue");
  // Shows the page at once, as nothing else here opens it.
  dialog.root.SetActive(true);
  object.Add<PausesGame>();
  auto& tutorial = object.Add<Tutorial>();
  tutorial.TutorialObj = dialog.panel;
  tutorial.Background = dialog.root;
  // The video and its buttons are two templates, and both build their object hidden, so each has
  // to be activated before it can be seen.
  tutorial.VideoTutorialPref = {"video", [](GameObject& video) { AddVideo(Hidden(video)); }};
  tutorial.VideoUIPref = {"video buttons", BuildVideoButtons};

  GameObject& panel = dialog.panel;
  OnClick(AddScheme(panel, "arrows", -180, DrawArrows), tutorial, &Tutorial::SelectArrows);
  OnClick(AddScheme(panel, "joystick", 180, DrawJoystick), tutorial, &Tutorial::SelectJoystick);
  AddLabel(panel, "tutorial.choose", At({0, -228}, {700, 40}), Inked(28));
  AddLabel(panel, "tutorial.keys", At({0, 146}, {720, 36}), Inked(23));
  // Leaves by CloseTutorial, while the cross and the back key leave by DestroyObj with true. Keep
  // the two ways out apart.
  OnClick(AddButton(panel, "how_to_play", {Hue::Orange, "video", "tutorial.video"},
                    At({0, 228}, {420, 84})),
          tutorial, &Tutorial::CloseTutorial);
  PressOnBackKey(OnClick(AddCloseButton(panel), tutorial, &Tutorial::DestroyObj, true));
}

}  // namespace

void AddHintLibrary(GameObject& object) {
  object.Add<BubbleResourceContainer>();
  const auto add = [&](int id, std::string name, Template::Builder build) {
    // The child takes its name before the string is moved into the template below; the other way
    // round it could end up nameless.
    auto& bubble = object.AddChild(name).Add<Bubble>();
    bubble.ID = id;
    bubble.BubbleObj = {std::move(name), std::move(build)};
  };
  add(kControlsTutorial, "controls tutorial", BuildControlsTutorial);
  add(kVideoTutorial, "video tutorial", BuildVideoTutorial);
  // `hint` is bound to the table's own element, not to a copy, so the builder that captures it by
  // reference stays valid after the loop.
  for (const Hint& hint : kHints) {
    add(hint.id, std::string(hint.name),
        [&hint](GameObject& bubble) { BuildSpeechBubble(bubble, hint); });
  }
}

}  // namespace ember
