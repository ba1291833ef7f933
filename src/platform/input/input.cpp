/*
 * Applies queued key and pointer events to named buttons and notes when each goes down or up.
 * These edges are kept twice: `BeginFrame` clears one set before it takes in events, and `Step`
 * clears the other. The second thus outlasts frames without a step, and must be read before `Step`
 * is called.
 */
#include "platform/input/input.h"

#include <array>

#include "platform/core/time.h"

namespace ember {
namespace {

// In the order of `Key`.
constexpr std::array kDirections{Controls::kUp, Controls::kDown, Controls::kLeft, Controls::kRight};

using Phase = PointerEvent::Phase;

bool Is(const InputEvent& event, Phase phase) {
  const auto* pointer = std::get_if<PointerEvent>(&event);
  return pointer && pointer->phase == phase;
}

bool NeedsAnswer(const InputEvent& event) {
  return !Is(event, Phase::Down) && !Is(event, Phase::Move);
}

}  // namespace

bool Input::Held(std::string_view button) const {
  const auto found = _buttons.find(button);
  return found != _buttons.end() &&
         (found->second.onScreen || found->second.byKey || Pressed(button));
}

float Input::Axis(std::string_view axis) const {
  const bool horizontal = axis == Controls::kHorizontal;
  // A held direction overrides the stick on both axes: with only up held, horizontal is 0 however
  // the stick leans. Left and right together cancel out.
  if (std::ranges::none_of(kDirections, [this](auto button) { return Held(button); })) {
    return horizontal ? _stick.x : _stick.y;
  }
  return static_cast<float>(horizontal ? Held(Controls::kRight) - Held(Controls::kLeft)
                                       : Held(Controls::kUp) - Held(Controls::kDown));
}

void Input::SetButton(std::string_view button, bool down) {
  Set(button, &VirtualButton::onScreen, down);
}

void Input::BeginFrame() {
  for (auto& [name, button] : _buttons) {
    button.frame = {};
    // No step runs during a pause; what happened in it must not surface afterwards.
    if (Time::Scale() == 0) button.step = {};
  }
  // After a stall, a press waits until the game has answered what was typed or tapped before it.
  const auto next = std::find_if(std::ranges::find_if(_queued, NeedsAnswer), _queued.end(),
                                 [](const auto& event) { return Is(event, Phase::Down); });
  // Of down, move, up, down, up, the first three are taken now and the last two wait. If nothing
  // queued needs an answer, all of it is taken.
  _events.assign(_queued.begin(), next);
  _queued.erase(_queued.begin(), next);
  for (const InputEvent& event : _events) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) Handle(*key);
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) Handle(*pointer);
  }
}

void Input::Step() {
  for (auto& [name, button] : _buttons) button.step = {};
}

void Input::Handle(const KeyEvent& event) {
  // Releases still pass while typing, or a key held since before it would stay down.
  if (typing && event.down) return;
  if (event.key == Key::Space) Set(Controls::kBomb, &VirtualButton::byKey, event.down);
  if (event.key == Key::Escape) Set(Controls::kExit, &VirtualButton::byKey, event.down);
  if (static_cast<size_t>(event.key) >= kDirections.size()) return;

  // Only the latest key counts, so rolling from one to the next never stops the walk.
  if (event.down) {
    _directionKeys.push_back(event.key);
  } else if (const auto held = std::ranges::find(_directionKeys, event.key);
             held != _directionKeys.end()) {
    _directionKeys.erase(held);
  }
  // With left held, pressing up turns left off and up on; letting go of up brings left back.
  for (size_t i = 0; i < kDirections.size(); ++i) {
    const bool latest = !_directionKeys.empty() && _directionKeys.back() == static_cast<Key>(i);
    Set(kDirections[i], &VirtualButton::byKey, latest);
  }
}

void Input::Handle(const PointerEvent& event) {
  if (event.phase == Phase::Down) {
    if (_fingers.empty()) {
      _firstFinger = event.id;
      _pressPosition = event.position;
    }
    if (std::ranges::count(_fingers, event.id) == 0) _fingers.push_back(event.id);
  }
  if (event.phase == Phase::Up) std::erase(_fingers, event.id);
  // While fingers are down, only the first moves the pointer; with none down any event does, such
  // as a hovering mouse.
  if (event.id != _firstFinger && !_fingers.empty()) return;
  _pointerPosition = event.position;
  if (event.phase != Phase::Move) SetButton(kPointer, event.phase == Phase::Down);
}

// A button is down while either source holds it, so an edge arises only when the two together
// change. With the key held, an on-screen press adds none, and letting one go releases nothing
// until the other goes too.
void Input::Set(std::string_view name, bool VirtualButton::*source, bool down) {
  VirtualButton& button = _buttons[std::string(name)];
  const bool was = button.onScreen || button.byKey;
  button.*source = down;
  if (was == (button.onScreen || button.byKey)) return;
  const auto edge = down ? &Edges::pressed : &Edges::released;
  button.frame.*edge = button.step.*edge = true;
}

// Inside a step the step's own set counts, so a press from an earlier frame that had no step is
// still seen.
Input::Edges Input::EdgesOf(std::string_view button) const {
  const auto found = _buttons.find(button);
  if (found == _buttons.end()) return {};
  return Time::Clock().inStep ? found->second.step : found->second.frame;
}

}  // namespace ember
