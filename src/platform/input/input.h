#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/system.h"

namespace ember {

enum class Key { Up, Down, Left, Right, Space, Escape, Enter, Backspace };

struct KeyEvent {
  Key key;
  bool down;
};

// A finger, or the mouse standing in for one; in display pixels.
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  static constexpr std::int64_t kMouse = -1;

  Phase phase;
  Vec2 position;
  std::int64_t id = kMouse;
};

struct WheelEvent {
  float steps;  // Positive is away from the player.
};

struct TextEvent {
  std::string text;
};

using InputEvent = std::variant<KeyEvent, PointerEvent, WheelEvent, TextEvent>;

// Names of the virtual buttons and axes.
namespace Controls {
inline constexpr std::string_view kUp = "up";
inline constexpr std::string_view kDown = "down";
inline constexpr std::string_view kLeft = "left";
inline constexpr std::string_view kRight = "right";
inline constexpr std::string_view kBomb = "bomb";
inline constexpr std::string_view kExit = "exit";  // The back key.
inline constexpr std::string_view kHorizontal = "Horizontal";
inline constexpr std::string_view kVertical = "Vertical";
}  // namespace Controls

// The one source of input. A window or a script pushes events; keys and on-screen controls feed the
// same virtual buttons and axes. A press or release is seen by exactly one frame and exactly one
// physics step, at any frame rate.
class Input final : public System {
 public:
  // Takes effect at the beginning of the next frame.
  void Push(InputEvent event) { _queued.push_back(std::move(event)); }

  // Also true for the one frame and step that see a press too short to span them.
  bool Held(std::string_view button) const;
  bool Pressed(std::string_view button) const { return EdgesOf(button).pressed; }
  bool Released(std::string_view button) const { return EdgesOf(button).released; }

  // From -1 to 1, right and up positive.
  float Axis(std::string_view axis) const;

  // The first finger on the display.
  bool PointerPressed() const { return Pressed(kPointer); }
  bool PointerReleased() const { return Released(kPointer); }
  Vec2 PointerPosition() const { return _pointerPosition; }
  Vec2 PointerPressPosition() const { return _pressPosition; }
  int PointerCount() const { return static_cast<int>(_fingers.size()); }

  // What came in for this frame, in order.
  const std::vector<InputEvent>& Events() const { return _events; }

  // For the on-screen controls.
  void SetButton(std::string_view button, bool down);
  void SetStick(Vec2 stick) { _stick = stick; }

  // While a text is being typed, keys feed no virtual button.
  bool typing = false;

 private:
  static constexpr std::string_view kPointer = "pointer";

  struct Edges {
    bool pressed = false;
    bool released = false;
  };
  struct VirtualButton {
    bool onScreen = false;
    bool byKey = false;
    Edges frame;
    Edges step;
  };

  void BeginFrame() override;
  void Step() override;
  void Handle(const KeyEvent& event);
  void Handle(const PointerEvent& event);
  void Set(std::string_view button, bool VirtualButton::*source, bool down);
  Edges EdgesOf(std::string_view button) const;

  std::vector<InputEvent> _queued;
  std::vector<InputEvent> _events;
  std::map<std::string, VirtualButton, std::less<>> _buttons;
  std::vector<Key> _directionKeys;  // Held, oldest first.
  std::vector<std::int64_t> _fingers;
  std::int64_t _firstFinger = 0;
  Vec2 _pointerPosition{0};
  Vec2 _pressPosition{0};
  Vec2 _stick{0};
};

}  // namespace ember
