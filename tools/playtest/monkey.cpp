/*
 * Plays at random, one rolled action after another, until the time is up or the game is stuck.
 * After every action the lowest purse and the scene are noted, and a watch checks whether anything
 * can still be pressed. The choices come from driver.random, so the same seed repeats them as long
 * as the game behaves the same.
 */
#include "playtest/monkey.h"

#include "game_state/game_data.h"

namespace ember {
namespace {

void ActOnce(Driver& driver) {
  RandomGenerator& random = driver.random;
  const auto anywhere = [&] {
    return Vec2{random.Value(), random.Value()} * Vec2{driver.Options().size};
  };
  // The limits are cumulative: a roll of 40 is past 38 and below 46, so it drags.
  const int roll = random.Range(0, 100);
  if (roll < 30) {
    const auto buttons = Driver::Pressable();
    // The frame lets time pass, and the early return avoids a remainder by zero.
    if (buttons.empty()) return driver.Frame();
    const auto& button = buttons[random.Next() % buttons.size()];
    driver.TapAt(button->Get<Rect>()->ScreenBounds().Centre());
  } else if (roll < 38) {
    driver.TapAt(anywhere());
  } else if (roll < 46) {
    // Drawn in its own statement, as the order in which arguments are evaluated is unspecified and
    // the stroke could differ between compilers.
    const Vec2 from = anywhere();
    driver.Drag(from, anywhere());
  } else if (roll < 74) {
    const auto direction = static_cast<Key>(random.Range(0, 4));
    driver.Press(direction, random.Range(0.0f, 0.8f));
  } else if (roll < 83) {
    driver.Press(Key::Space);
  } else if (roll < 86) {
    driver.Press(Key::Escape);
  } else if (roll < 87) {
    driver.Type("Жü \"\\");
  } else if (roll < 88) {
    driver.Press(Key::Backspace);
  } else {
    driver.Wait(random.Range(0.0f, 1.5f));
  }
}

// Longer than any load, countdown or animation that leaves nothing to press.
constexpr double kStuckSeconds = 20;

// Watches for a scene that offers nothing to press and ignores the back key.
class DeadEndWatch {
 public:
  // True once the game is stuck where it is.
  bool Stuck(Driver& driver) {
    // The count restarts whenever something can be pressed or the scene changes. With nothing
    // since 5 s, a call at 24.9 s returns false and one at 25 s tries the back key.
    const double now = Time::Clock().realNow;
    if (!Driver::Pressable().empty() || ActiveScene() != _scene) {
      _scene = ActiveScene();
      _since = now;
      return false;
    }
    if (now - _since < kStuckSeconds) return false;
    driver.Press(Key::Escape);
    driver.Wait(1);
    if (!Driver::Pressable().empty() || ActiveScene() != _scene) return false;
    return true;
  }

 private:
  std::string _scene;
  double _since = 0;
};

void Tally(MonkeyTally& tally) {
  tally.lowestCoins = std::min(tally.lowestCoins, GameData::Coins());
  tally.lowestGems = std::min(tally.lowestGems, GameData::Gems());
  tally.scenes.insert(ActiveScene());
}

}  // namespace

MonkeyTally RunMonkey(Driver& driver, float seconds) {
  MonkeyTally tally;
  DeadEndWatch watch;
  const double end = Time::Clock().realNow + seconds;
  while (Time::Clock().realNow < end) {
    ActOnce(driver);
    Tally(tally);
    if (watch.Stuck(driver)) {
      tally.deadEnds.insert(ActiveScene());
      break;
    }
  }
  return tally;
}

}  // namespace ember
