/*
 * Turns SDL events into the game's own input events, and returns nothing for those it does not
 * use. Keys go through a table, while mouse and finger positions are both brought to pixels. A key
 * press that switches to fullscreen is held back from the game and is recognised by a function of
 * its own.
 */
#include "platform/app/sdl_input.h"

#include "platform/app/fullscreen.h"

namespace ember {
namespace {

// By position, so that WASD lies under the same fingers on every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_W, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},      {SDL_SCANCODE_S, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_A, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},    {SDL_SCANCODE_D, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_BACKSPACE, Key::Backspace}};

bool IsFullscreenKey(const SDL_KeyboardEvent& event) {
  return ember::IsFullscreenKey(SDL_GetScancodeName(event.keysym.scancode),
                                event.keysym.mod & KMOD_ALT);
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  // Otherwise Alt+Enter would also reach the game as Enter.
  if (IsFullscreenKey(event)) return std::nullopt;
  for (const auto& [code, key] : kKeys) {
    // Only Backspace repeats while it is held, so that it goes on deleting; other keys count once.
    if (code == event.keysym.scancode && (!event.repeat || key == Key::Backspace)) {
      return KeyEvent{key, event.state == SDL_PRESSED};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize) {
  using Phase = PointerEvent::Phase;
  const auto mouse = [&](Phase phase, int x, int y) {
    // Mouse positions are in window units: an x of 100 in a window 800 wide with 1600 pixels
    // becomes 200.
    return PointerEvent{phase, Vec2{x, y} * pixelSize / windowSize};
  };
  const auto finger = [&](Phase phase) {
    // Finger positions run from 0 to 1 across the window, so 0.5 of 1600 pixels is 800. The
    // finger's id keeps several touches apart.
    return PointerEvent{phase, Vec2{event.tfinger.x, event.tfinger.y} * pixelSize,
                        event.tfinger.fingerId};
  };

  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return mouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x,
                   event.button.y);
    case SDL_MOUSEMOTION:
      return mouse(Phase::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      // Both directions become one number: a y of 1 gives 1, and an x of 1 gives -1.
      return WheelEvent{event.wheel.preciseY - event.wheel.preciseX};
    case SDL_FINGERDOWN:
      return finger(Phase::Down);
    case SDL_FINGERMOTION:
      return finger(Phase::Move);
    case SDL_FINGERUP:
      return finger(Phase::Up);
    default:
      break;
  }
  return std::nullopt;
}

bool SwitchesFullscreen(const SDL_Event& event) {
  // Repeats are left out, or a held key would switch back and forth.
  return event.type == SDL_KEYDOWN && !event.key.repeat && IsFullscreenKey(event.key);
}

}  // namespace ember
