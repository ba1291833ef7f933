/*
 * Makes the basic pieces of the screens: boxes, images, texts, buttons, panels and dialogs. They
 * rest on AddBox, which adds a named child with a Rect, and on the Image or Text put on that
 * child. Larger pieces are nested calls of smaller ones, so many helpers return the object they
 * worked on. Dialogs start hidden and their buttons unbound; the caller shows the root and binds
 * the answers.
 */
#include "content/ui/widgets.h"

#include "platform/animation/figure.h"
#include "screens/audio/sound_on_click.h"
#include "screens/widgets/back_key.h"
#include "screens/widgets/unsaved_notice.h"

namespace ember {
namespace {

// How far above its middle a button's face lies, because of the lip.
constexpr float kLift = 5;

Sprite ButtonBody(Hue hue, std::string_view state = "") {
  // The names must stand in the order of Hue, whose value is the index. A hue beyond the list
  // makes `at` throw.
  constexpr std::array kNames{"green", "blue", "orange", "red", "purple", "gold", "grey"};
  return Sprite(fmt::format("ui/buttons#{}{}", kNames.at(static_cast<size_t>(hue)), state));
}

void AddFace(GameObject& button, const Face& face) {
  constexpr float kMargin = 16;
  // Measured from the Rect, so the button must have one with its full size, not the difference
  // that a margin gives.
  const Vec2 size = button.Get<Rect>()->size;
  const float iconSize = std::min(size.x, size.y) * 0.6f;
  // With both on a button of 320 by 92, the icon is 55.2 wide and centred at -116.4, which leaves
  // 16 at the left edge. The label gets 224.8, centred at 27.6, and ends 20 before the right edge.
  // Either one alone is centred.
  const bool hasBoth = !face.icon.empty() && !face.label.empty();
  if (!face.icon.empty()) {
    const float x = hasBoth ? kMargin + (iconSize - size.x) / 2 : 0;
    AddIcon(button, face.icon, At({x, -kLift}, Vec2{iconSize}));
  }
  if (face.label.empty()) return;
  const float taken = hasBoth ? iconSize : 0;
  const Vec2 room{size.x - taken - 2.5f * kMargin, size.y - 1.5f * kMargin};
  AddLabel(button, std::string(face.label), At({taken / 2, -kLift}, room),
           Outlined(size.y * 0.37f));
}

}  // namespace

GameObject& AddCanvas(SceneBuilder& scene, std::string name, int order) {
  GameObject& canvas = scene.Add(std::move(name));
  canvas.Add<Canvas>(order);
  return canvas;
}

GameObject& AddBox(GameObject& parent, std::string name, const Place& place) {
  GameObject& box = parent.AddChild(std::move(name));
  box.Add<Rect>(place.anchor, place.position, place.size);
  return box;
}

GameObject& AddBox(GameObject& parent, std::string name, float margin) {
  GameObject& box = parent.AddChild(std::move(name));
  // The size here is a difference from the parent's: a margin of 4 gives -8, which is 4 less on
  // each side. A negative margin reaches beyond the parent, as the glow of a tile does.
  box.Add<Rect>().size = Vec2{-2 * margin};
  return box;
}

GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

Sprite Icon(std::string_view name) { return Sprite(fmt::format("ui/icons#{}", name)); }

Image& AddImage(GameObject& parent, Sprite sprite, const Place& place) {
  return AddBox(parent, "image", place).Add<Image>(sprite);
}

Image& AddIcon(GameObject& parent, std::string_view icon, const Place& place) {
  return AddBox(parent, "icon", place).Add<Image>(Icon(icon));
}

Image& AddBackdrop(GameObject& parent, std::string_view name) {
  // Cover fills the box whatever its shape, so the picture may reach past it; a parent has to clip
  // it where that matters.
  return AddBox(parent, "backdrop")
      .Add<Image>(Sprite(fmt::format("screens/{}", name)), Image::Fit::Cover);
}

GameObject& AddPanel(GameObject& parent, const Place& place, std::string_view look) {
  GameObject& panel = AddBox(parent, "panel", place);
  // Presses on the panel's empty parts stop here and do not reach what lies behind.
  panel.Add<Image>(Sprite(fmt::format("ui/panels#{}", look))).blocksPointer = true;
  return panel;
}

GameObject& AddPlate(GameObject& parent, const Place& place, std::string_view look) {
  return AddImage(parent, Sprite(fmt::format("ui/plates#{}", look)), place).Object();
}

Text& AddLabel(GameObject& parent, std::string key, const Place& place, const TextStyle& style) {
  Text& label = AddText(parent, {}, place, style);
  label.SetKey(std::move(key));
  return label;
}

Text& AddText(GameObject& parent, std::string text, const Place& place, const TextStyle& style) {
  auto& label = AddBox(parent, "label", place).Add<Text>(style);
  label.SetValue(std::move(text));
  return label;
}

Text& AddRibbon(GameObject& parent, std::string key, const Place& place, std::string_view colour) {
  GameObject& ribbon =
      AddImage(parent, Sprite(fmt::format("ui/ribbons#{}", colour)), place).Object();
  const float height = place.size.y;
  // A ribbon of 440 by 82 gets a band 353.9 wide and 52.5 high, raised by 7.4. The text must stay
  // a direct child of the ribbon, because MakeCard finds the ribbon as its parent.
  const Place band = At({0, -0.09f * height}, {place.size.x - 1.05f * height, 0.64f * height});
  return AddLabel(ribbon, std::move(key), band, Outlined(0.42f * height));
}

GameObject& AddMotion(GameObject& object, std::string_view motion) {
  // A motion is a figure under "ui/", such as "ui/pop_in", put on the object itself.
  AddFigure(object, fmt::format("ui/{}", motion));
  return object;
}

GameObject& AddRays(GameObject& parent, const Place& place, Color color) {
  Image& rays = AddImage(parent, Sprite("ui/rays"), place);
  rays.color = color;
  return AddMotion(rays.Object(), "spin");
}

void AddClickSound(GameObject& object) { object.Add<SoundOnClick>(Sound("effects/click")); }

void DressButton(Button& button, const Face& face) {
  // The body goes on the button's own object and the face on children of it, so the face lies over
  // the body.
  button.Object().Add<Image>(ButtonBody(face.hue));
  button.pressedSprite = ButtonBody(face.hue, "_pressed");
  AddFace(button.Object(), face);
}

Button& AddButton(GameObject& parent, std::string name, const Face& face, const Place& place) {
  Button& button = MakeButton(AddBox(parent, std::move(name), place));
  DressButton(button, face);
  return button;
}

Button& AddBackButton(GameObject& parent) {
  return AddButton(parent, "back", {Hue::Blue, "back"}, At(Anchor::kTopLeft, {66, 60}, {96, 88}));
}

Toggle& AddSwitch(GameObject& parent, std::string name, std::string_view onIcon,
                  std::string_view offIcon, const Place& place) {
  GameObject& object = AddBox(parent, std::move(name), place);
  const auto addMark = [&](Hue hue, std::string_view icon) -> GameObject& {
    // The mark gets the full size rather than a margin, because AddFace measures it. Both marks
    // lie in one place, and neither is hidden here.
    GameObject& mark = AddImage(object, ButtonBody(hue), At({0, 0}, place.size)).Object();
    AddFace(mark, {hue, icon});
    return mark;
  };
  auto& toggle = MakeButton<Toggle>(object);
  toggle.onMark = addMark(Hue::Green, onIcon);
  toggle.offMark = addMark(Hue::Grey, offIcon);
  return toggle;
}

Button& OnClick(Button& button, std::function<void()> action) {
  button.Clicked.Subscribe(button, std::move(action));
  return button;
}

GameObject& AddDimmer(GameObject& parent) {
  GameObject& dimmer = AddBox(parent, "dimmer");
  // Blocks the pointer, so that nothing behind the dialog can be pressed while it is open.
  dimmer.Add<Image>(Palette::kInk.WithAlpha(0.68f)).blocksPointer = true;
  return AddMotion(dimmer, "fade_in");
}

Dialog AddDialog(GameObject& parent, std::string name, std::string titleKey, Vec2 size,
                 std::string_view ribbon) {
  GameObject& root = Hidden(AddBox(parent, std::move(name)));
  AddDimmer(root);
  GameObject& panel = AddMotion(AddPanel(root, At({0, 16}, size)), "pop_in");
  // The title leaves 130 of the panel's width free but stops at 560: a panel of 620 gives 490, and
  // one of 700 gives 560 rather than 570.
  const Place top = At(Anchor::kTop, {0, 8}, {std::min(size.x - 130, 560.0f), 96});
  return {root, panel, AddRibbon(panel, std::move(titleKey), top, ribbon)};
}

Notice AddNotice(GameObject& parent, std::string name, std::string titleKey, Sprite picture,
                 std::string textKey, std::string buttonName, const Face& face) {
  // The positions below are fitted to this height of 440: the picture ends at -35, the text runs
  // from -30 to 70 and the button from 96 to 184, with the panel's edge at 220.
  const Dialog dialog = AddDialog(parent, std::move(name), std::move(titleKey), {700, 440}, "grey");
  Image& image = AddBox(dialog.panel, "icon", At({0, -90}, {110, 110})).Add<Image>(picture);
  Text& text = AddLabel(dialog.panel, std::move(textKey), At({0, 20}, {600, 100}), Inked(30));
  Button& button = AddButton(dialog.panel, std::move(buttonName), face, At({0, 140}, {320, 88}));
  return {dialog, image, text, button};
}

Button& AddCloseButton(GameObject& panel) {
  return AddButton(panel, "close", {Hue::Red, "close"}, At(Anchor::kTopRight, {-18, 20}, {76, 76}));
}

Button& PressOnBackKey(Button& button) {
  // The key raises Clicked itself, so handlers bound after this call run too. The listener sits on
  // the button's own object, whose button it holds by reference.
  button.Object().Add<BackKeyListener>([&button] { button.Clicked.Raise(); });
  return button;
}

// The back button's left edge is at 66 - 48 = 18, so a middle at 210 fits a notice 2 * 192 = 384
// wide. Change the two together.
void AddNoticeSpotAtBottomLeft(GameObject& parent) {
  // The notice's middle, with its left edge as far from the display's as the back button's.
  AddBox(parent, "notice spot", At(Anchor::kBottomLeft, {210, -25}, {0, 0})).Add<NoticeSpot>();
}

}  // namespace ember
