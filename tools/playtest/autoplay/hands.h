#pragma once

#include "platform/input/input.h"
#include "playtest/autoplay/grid.h"

namespace ember::autoplay {

// Works the keyboard: all that the test player does to a level goes through here.
class Hands {
 public:
  // A key, once pressed, stays down for at least `hold` seconds.
  explicit Hands(float hold = 0) : _hold(hold) {}

  // Holds the arrow key for one of `kWays`, or none for any other value, from `after` seconds on
  // and no sooner than the key held now may be let go.
  void Steer(Cell way, float after = 0) {
    const std::optional<Key> key = KeyFor(way);
    if (key == _held) {
      _change.reset();
      return;
    }
    if (!_change || _change->key != key) _change = Change{key, Time::Now() + after};
    if (Time::Now() < std::max(_change->due, _pressedAt + _hold)) return;
    Press(key);
  }

  // At once: the game has stopped.
  void LetGo() {
    _change.reset();
    Press(std::nullopt);
  }

  // The way of the key held down, or none.
  Cell Held() const {
    for (size_t i = 0; i < kWays.size(); ++i) {
      if (kKeys[i] == _held) return kWays[i];
    }
    return Cell{0};
  }

  static void LayBomb() {
    for (const bool down : {true, false}) Use<Input>().Push(KeyEvent{Key::Space, down});
  }

 private:
  static constexpr std::array kKeys{Key::Up, Key::Down, Key::Right, Key::Left};

  struct Change {
    std::optional<Key> key;
    float due = 0;
  };

  static std::optional<Key> KeyFor(Cell way) {
    for (size_t i = 0; i < kWays.size(); ++i) {
      if (kWays[i] == way) return kKeys[i];
    }
    return std::nullopt;
  }

  void Press(std::optional<Key> key) {
    if (key == _held) return;
    if (_held) Use<Input>().Push(KeyEvent{*_held, false});
    if (key) Use<Input>().Push(KeyEvent{*key, true});
    _held = key;
    _pressedAt = Time::Now();
  }

  float _hold;
  std::optional<Key> _held;
  std::optional<Change> _change;  // Asked for, and not yet made.
  float _pressedAt = -kNever;
};

}  // namespace ember::autoplay
