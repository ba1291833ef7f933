#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/core.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The look that all screens share. Each function adds one widget below `parent` and returns it.
namespace ember {

namespace Palette {
inline constexpr Color kInk = Color::Hex(0x2b1d33);
inline constexpr Color kWhite = Color::Hex(0xfffaf0);
inline constexpr Color kGold = Color::Hex(0xffd23e);
inline constexpr Color kBrown = Color::Hex(0x6b3d24);
}  // namespace Palette

// Light letters with a dark outline, for anything coloured.
constexpr TextStyle Outlined(float size, Color color = Palette::kWhite) {
  return {.size = size, .color = color};
}

// Dark letters, for the paper of a panel.
constexpr TextStyle Inked(float size, Vec2 align = Anchor::kCentre) {
  return {.size = size, .color = Palette::kBrown, .outline = 0, .shadow = 0, .align = align};
}

// Where a widget's middle lies, seen from a point of its parent, and how large it is.
struct Place {
  Vec2 anchor;
  Vec2 position;
  Vec2 size;
};

constexpr Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, position, size}; }
constexpr Place At(Vec2 position, Vec2 size) { return {Anchor::kCentre, position, size}; }

// The x of item `index` in a centred row of `count`.
constexpr float InRow(size_t index, size_t count, float spacing) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing;
}

// --- Plain things.

GameObject& AddCanvas(SceneBuilder& scene, std::string name, int order = 0);
// An empty rectangle. Without a place it fills its parent, less a margin.
GameObject& AddBox(GameObject& parent, std::string name, const Place& place);
GameObject& AddBox(GameObject& parent, std::string name, float margin = 0);
// Switches the object off and returns it.
GameObject& Hidden(GameObject& object);

// A group of ui/icons.svg.
Sprite Icon(std::string_view name);
Image& AddImage(GameObject& parent, Sprite sprite, const Place& place);
Image& AddIcon(GameObject& parent, std::string_view icon, const Place& place);
// A drawing of art/screens that covers its parent: "default", "iceland", "fireland" or "stable".
Image& AddBackdrop(GameObject& parent, std::string_view name);
// A large frame that stops fingers: "wood", "night" or "card_1" to "card_3".
GameObject& AddPanel(GameObject& parent, const Place& place, std::string_view look = "wood");
// A small ground for a few things: "dark", "inset", "paper" or "sky".
GameObject& AddPlate(GameObject& parent, const Place& place, std::string_view look = "dark");

// An entry of the string tables; and a text that is shown as it is, or filled in later.
Text& AddLabel(GameObject& parent, std::string key, const Place& place, const TextStyle& style);
Text& AddText(GameObject& parent, std::string text, const Place& place, const TextStyle& style);
// A heading on a "red", "blue", "green" or "grey" ribbon. The ribbon is the text's parent.
Text& AddRibbon(GameObject& parent, std::string key, const Place& place,
                std::string_view colour = "red");

// Gives an object one of the clips in animation/ui, which play whenever it is shown and go on in a
// pause: "pop_in", "fade_in", "pulse", "bob", "spin" or "rise".
GameObject& AddMotion(GameObject& object, std::string_view motion);
// Slowly turning beams, to go behind a prize.
GameObject& AddRays(GameObject& parent, const Place& place, Color color = Palette::kGold);

// --- Buttons. They all click; scripts tap them by `name`.

// Green goes on, blue is neutral, orange spends or offers, red ends.
enum class Hue { Green, Blue, Orange, Red, Purple, Gold, Grey };

// What a button shows: an icon, a label's key, or both side by side.
struct Face {
  Hue hue = Hue::Blue;
  std::string_view icon;
  std::string_view label;
};

// Makes any widget a button, or a toggle, a dropdown or a field.
void AddClickSound(GameObject& object);
template <class Kind = Button>
Kind& MakeButton(GameObject& object) {
  Kind& button = object.Add<Kind>();
  AddClickSound(object);
  return button;
}

// Gives a button its fat body, with the face on it.
void DressButton(Button& button, const Face& face);
Button& AddButton(GameObject& parent, std::string name, const Face& face, const Place& place);
// "back", in the top left corner.
Button& AddBackButton(GameObject& parent);
// A square button that shows one icon while it is on and another while it is off.
Toggle& AddSwitch(GameObject& parent, std::string name, std::string_view onIcon,
                  std::string_view offIcon, const Place& place);

// Binds a click to an operation of a component, or to anything else.
template <class Owner, class Operation, class... Args>
requires std::is_member_function_pointer_v<Operation> Button& OnClick(Button& button, Owner& owner,
                                                                      Operation operation,
                                                                      Args... args) {
  button.Clicked.Subscribe(owner, [&owner, operation, args...] { (owner.*operation)(args...); });
  return button;
}
Button& OnClick(Button& button, std::function<void()> action);

// --- Dialogs.

// Darkens all that lies behind it and keeps fingers off it.
GameObject& AddDimmer(GameObject& parent);

// A titled panel that pops in over a dimmer whenever `root` is shown.
struct Dialog {
  GameObject& root;  // Hidden at first.
  GameObject& panel;
  Text& title;
};

Dialog AddDialog(GameObject& parent, std::string name, std::string titleKey, Vec2 size,
                 std::string_view ribbon = "red");
// A dialog that tells of one thing, on a grey ribbon: a picture over a few lines of `textKey`,
// and one button under them, named `buttonName`.
struct Notice {
  Dialog dialog;
  Image& picture;
  Text& text;
  Button& button;
};
Notice AddNotice(GameObject& parent, std::string name, std::string titleKey, Sprite picture,
                 std::string textKey, std::string buttonName, const Face& face);

// "close", on the panel's top right corner.
Button& AddCloseButton(GameObject& panel);
// Lets the back key press that button while it is shown.
Button& PressOnBackKey(Button& button);

// --- Notices.

// Moves the notice that progress cannot be saved, while `parent` is shown, from the bottom middle
// to the bottom left corner, for a screen whose own widgets fill the bottom middle.
void AddNoticeSpotAtBottomLeft(GameObject& parent);

}  // namespace ember
