#pragma once

#include "platform/input/input.h"
#include "playtest/autoplay/grid.h"

namespace ember::autoplay {

// Works the keyboard: all that the test player does to a level goes through here.
class Hands {
 public:
  // Holds the arrow key for one of `kWays`, or none for any other value.
  void Steer(Cell way) {
    constexpr std::array kKeys{Key::Up, Key::Down, Key::Right, Key::Left};
    std::optional<Key> key;
    for (size_t i = 0; i < kWays.size(); ++i) {
      if (kWays[i] == way) key = kKeys[i];
    }
    if (key == _held) return;
    if (_held) Use<Input>().Push(KeyEvent{*_held, false});
    if (key) Use<Input>().Push(KeyEvent{*key, true});
    _held = key;
  }

  void LetGo() { Steer(Cell{0}); }

  static void LayBomb() {
    for (const bool down : {true, false}) Use<Input>().Push(KeyEvent{Key::Space, down});
  }

 private:
  std::optional<Key> _held;
};

}  // namespace ember::autoplay
