/*
 * Feeds pointer, key and text events to widgets on a bare canvas and checks what they report.
 * Events go through the shared Input, and a frame is run after each one sent, so widgets meet them
 * one by one as they would in play. Positions are pixels for events but layout units for widgets;
 * the two agree except where a test changes the display. The last two tests look at text layout
 * alone and send no input.
 */
#include <map>

#include "platform/graphics/display.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scroll_view.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Phase = PointerEvent::Phase;

class Widgets : public EngineTest {
 protected:
  Widgets() { canvas.Add<Canvas>(); }

  // The Rect is added before the widget itself, and the position is measured from the anchor. The
  // parent holds the new object, so the reference is good while that object lives.
  template <class T>
  static T& Add(GameObject& parent, Vec2 position, Vec2 size, Vec2 anchor = Anchor::kTopLeft) {
    GameObject& object = parent.AddChild("widget");
    object.Add<Rect>(anchor, position, size);
    return object.Add<T>();
  }

  // All buttons made here add to the same count, so a test with several could not tell them apart.
  Button& CountingButton(GameObject& parent, Vec2 position, Vec2 anchor = Anchor::kTopLeft) {
    auto& button = Add<Button>(parent, position, {100, 100}, anchor);
    button.Clicked.Subscribe(button, [this] { ++clicks; });
    return button;
  }

  void Send(const InputEvent& event) {
    Use<Input>().Push(event);
    Frames();
  }

  // The finger travels in three moves, not one jump, so that a widget sees a drag under way before
  // the release.
  void Stroke(Vec2 from, Vec2 to) {
    Send(PointerEvent{Phase::Down, from});
    for (const float share : {0.25f, 0.5f, 1.0f})
      Send(PointerEvent{Phase::Move, Lerp(from, to, share)});
    Send(PointerEvent{Phase::Up, to});
  }
  void Tap(Vec2 pixel) { Stroke(pixel, pixel); }

  GameObject& canvas = CreateObject("canvas");
  int clicks = 0;
};

TEST_F(Widgets, AButtonKeepsItsCornerOnAnyDisplayAndAnswersOnlyWhenItCanBePressed) {
  Button& button = CountingButton(canvas, {-60, -60}, Anchor::kBottomRight);
  button.shortcut = Controls::kBomb;
  Use<Display>().size = {3360, 1440};
  // The button's middle is 60 units in from the corner, which is 120 pixels on this display: 3360
  // - 120 and 1440 - 120.
  const Vec2 middle{3240, 1320};
  Tap(middle);
  Send(KeyEvent{Key::Space, true});
  Send(KeyEvent{Key::Space, false});
  EXPECT_EQ(clicks, 2);

  // None of these may click: a release away from the button, a tap while it is disabled, and a tap
  // or its shortcut key while an image lies over it.
  Stroke(middle, {100, 100});
  button.interactable = false;
  Tap(middle);
  button.interactable = true;
  Add<Image>(canvas, {0, 0}, {9999, 9999}).blocksPointer = true;
  Tap(middle);
  Send(KeyEvent{Key::Space, true});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, OneFingerSteersWhileAnotherPresses) {
  auto& stick = Add<Joystick>(canvas, {200, 500}, {200, 200});
  stick.knob = Add<Image>(stick.Object(), {0, 0}, {50, 50}, Anchor::kCentre).Get<Rect>();
  CountingButton(canvas, {1000, 500}).firesOnPress = true;
  Send(PointerEvent{Phase::Down, {200, 500}, 1});
  // The finger ends 400 pixels above the middle of a stick that reaches only 100, yet the axis
  // must stop at 1.
  Send(PointerEvent{Phase::Move, {200, 100}, 1});
  Send(PointerEvent{Phase::Down, {1000, 500}, 2});
  Send(PointerEvent{Phase::Up, {1000, 500}, 2});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Use<Input>().Axis(Controls::kVertical), 1);
  // Finger 1 is still down here, so hiding the stick must itself let go of the axis, or the player
  // would keep moving.
  stick.Object().SetActive(false);
  EXPECT_EQ(Use<Input>().Axis(Controls::kVertical), 0);
}

TEST_F(Widgets, ADragThatBeginsOnAButtonScrollsInsteadOfClickingAndStopsAtTheEnd) {
  auto& view = Add<ScrollView>(canvas, {640, 360}, {1280, 720});
  view.content = Add<Image>(view.Object(), {0, 0}, {2000, 720}, Anchor::kLeft).Get<Rect>();
  // With the pivot on the left, position.x is the offset of the content's left edge, and the end
  // of the scroll is 1280 - 2000 = -720.
  view.content->pivot = Anchor::kLeft;
  CountingButton(view.content->Object(), {1000, 300});
  Tap({1000, 300});
  // The drag covers 600 of the 720 units; the rest has to come from the glide after release, which
  // must halt exactly at the end.
  Stroke({1000, 300}, {400, 300});
  Wait(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view.content->position.x, -720);
}

TEST_F(Widgets, TypingReplacesTheOfferedTextEditsWholeLettersAndEscapeEndsItWithoutGoingBack) {
  auto& field = Add<InputField>(canvas, {200, 100}, {300, 80});
  field.maxLetters = 4;
  field.SetValue("Player");
  std::string ended;
  field.EditEnded.Subscribe(field, [&](const std::string& text) { ended = text; });
  Tap({200, 100});
  // The first four letters fill the field and the rest is dropped. Backspace then takes the whole
  // of the last letter, which is two bytes in UTF-8.
  Send(TextEvent{"Женя\xff!"});
  Send(KeyEvent{Key::Backspace, true});
  Send(KeyEvent{Key::Escape, true});
  Send(KeyEvent{Key::Escape, false});
  EXPECT_EQ(ended, "Жен");
  // The field uses up the Escape, its release included, so the screen behind does not also go
  // back.
  EXPECT_FALSE(Use<Input>().Released(Controls::kExit));

  // Tapped again, in one frame as a quick click comes, the whole text goes at one Backspace.
  Use<Input>().Push(PointerEvent{Phase::Down, {200, 100}});
  Send(PointerEvent{Phase::Up, {200, 100}});
  Send(KeyEvent{Key::Backspace, true});
  EXPECT_EQ(field.Value(), "");
  // A letter key steers as well as types: its key comes first and must not end the selection.
  field.SetValue("Bob");
  // The field is still being edited; Enter ends that, so the next tap starts afresh with the whole
  // text selected.
  Send(KeyEvent{Key::Enter, true});
  Tap({200, 100});
  Send(KeyEvent{Key::Left, true});
  Send(TextEvent{"Ann"});
  Send(KeyEvent{Key::Enter, true});
  EXPECT_EQ(ended, "Ann");
}

TEST_F(Widgets, TextWrapsThenShrinksThenReportsItsOverflow) {
  auto& text = Add<Text>(canvas, {200, 100}, {160, 60});
  text.SetValue("two short lines here");
  EXPECT_FALSE(text.Overflows());
  // A single word has no place to wrap, and even shrunk it stays too wide.
  text.SetValue("Donaudampfschifffahrtsgesellschaft");
  EXPECT_TRUE(text.Overflows());
}

TEST_F(Widgets, AWrappedTextSharesItsWordsOutOverItsLines) {
  const TextLayout layout = LayOutText("Ride up to the chest and it opens for coins",
                                       Box{{0, 0}, {400, 120}}, TextStyle{.size = 20});
  // Letters of one line share the same pen height, so it serves as the key. Without spaces, a
  // greedy fill would give 29 letters against 5; breaking after "chest" gives 16 against 18.
  std::map<float, int> lettersByLine;
  for (const auto& letter : layout.letters) ++lettersByLine[letter.pen.y];
  ASSERT_EQ(lettersByLine.size(), 2);
  // Filled greedily, the last line would hold "coins" alone.
  EXPECT_LE(std::abs(lettersByLine.begin()->second - lettersByLine.rbegin()->second), 6);
}

}  // namespace
}  // namespace ember
