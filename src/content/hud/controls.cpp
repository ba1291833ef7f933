/*
 * Builds the touch controls: two ways to steer, arrows and a joystick, which share one square at
 * the bottom left, and a bomb button at the bottom right. AddControls hands both schemes to an
 * InputSwitcher, with the joystick hidden at first, and returns the images that are to fade.
 * DrawArrows and DrawJoystick reuse the same pieces as pictures, without the components that take
 * input.
 */
#include "content/hud/controls.h"

#include "content/ui/widgets.h"
#include "game_state/tags.h"
#include "level_play/player/game_button.h"
#include "platform/input/input.h"
#include "platform/ui/joystick.h"
#include "screens/hud/controls.h"

namespace ember {
namespace {

constexpr Vec2 kPadSize{256, 256};
constexpr Place kPadPlace = At(Anchor::kBottomLeft, {152, -148}, kPadSize);

// One key of the pad, which is drawn pointing up and turned into place.
struct Arrow {
  std::string_view button;
  Vec2 direction;
  float degrees;
};

// y grows downwards, so up is -1, and positive degrees turn counter-clockwise, which is why left
// has 90 and right 270.
constexpr std::array<Arrow, 4> kArrows{{{Controls::kUp, {0, -1}, 0},
                                        {Controls::kLeft, {-1, 0}, 90},
                                        {Controls::kDown, {0, 1}, 180},
                                        {Controls::kRight, {1, 0}, 270}}};

// Pieces fill the whole square, so they stack without offsets, and the one "lit" picture reaches
// any key by rotation alone.
Image& AddPiece(GameObject& parent, std::string_view name) {
  return AddImage(parent, Sprite(fmt::format("hud/controls#{}", name)), At({0, 0}, kPadSize));
}

GameObject& AddArrows(GameObject& canvas, std::vector<Ref<Image>>& fading) {
  GameObject& pad = AddBox(canvas, "arrows", kPadPlace);
  fading.emplace_back(AddPiece(pad, "pad"));
  for (const Arrow& arrow : kArrows) {
    Image& glow = AddPiece(pad, "lit");
    glow.Object().SetRotation(arrow.degrees);
    // Longer than the key that is drawn, so that a thumb can overshoot.
    const Vec2 size = 88.0f + 24.0f * glm::abs(arrow.direction);
    // The up key gets the size {88, 112} and the centre {0, -90}, so it reaches from -146 to -34,
    // which is 18 past the pad's edge at -128. The left key is the same on its side.
    auto& key =
        AddBox(pad, std::string(arrow.button), At(arrow.direction * 90.0f, size)).Add<GameButton>();
    key.ButtonName = arrow.button;
    key.TargetImage = glow;
    // The glow starts in its released colour, fully transparent, so that no key looks lit before
    // it is touched.
    key.Released = glow.color = Color{}.WithAlpha(0);
  }
  return pad;
}

GameObject& AddJoystick(GameObject& canvas) {
  GameObject& stick = Hidden(AddBox(canvas, "joystick", kPadPlace));
  Image& base = AddPiece(stick, "dish");
  Image& knob = AddPiece(stick, "knob");
  stick.Add<Joystick>().knob = knob.Get<Rect>();
  // The stick's images go to a control of their own and are not part of the list that AddControls
  // returns.
  stick.Add<JoystickTransparancyControl>().Images = {base, knob};
  return stick;
}

Image& AddBombButton(GameObject& canvas) {
  GameObject& object = AddBox(canvas, "bomb", At(Anchor::kBottomRight, {-124, -122}, {200, 200}));
  object.SetTag(Tags::BUTTON_BOMB);
  auto& button = object.Add<Button>();
  button.firesOnPress = true;
  button.shortcut = Controls::kBomb;
  return object.Add<Image>(Sprite("hud/controls#bomb"));
}

}  // namespace

std::vector<Ref<Image>> AddControls(GameObject& canvas) {
  std::vector<Ref<Image>> fading{AddBombButton(canvas)};
  auto& switcher = canvas.Add<InputSwitcher>();
  switcher.ArrowsObj = AddArrows(canvas, fading);
  switcher.JoystickObj = AddJoystick(canvas);
  return fading;
}

void DrawArrows(GameObject& parent) { AddPiece(parent, "pad"); }

void DrawJoystick(GameObject& parent) {
  AddPiece(parent, "dish");
  AddPiece(parent, "knob");
}

}  // namespace ember
