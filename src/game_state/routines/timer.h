#pragma once

#include <functional>
#include <memory>

#include "platform/core/core.h"

namespace ember {

// Raises `Tick` after a period, once or again and again. Make it with `std::make_shared`: its
// routine keeps it alive.
class Timer : public std::enable_shared_from_this<Timer> {
 public:
  Routine Coroutine();

  bool Loop = false;    // Read after each tick, so a handler may end the loop.
  float Period = 0;     // Seconds.
  bool Scaled = false;  // Game time rather than real time.
  Signal<Timer&> Tick;
};

// All in real time, and over when the routines of the component or object end.
namespace ExtUtils {

void RunTimer(Component& owner, const std::shared_ptr<Timer>& timer);
void Once(Component& owner, float period, std::function<void()> action);
void Repeat(Component& owner, float period, std::function<void()> action);

// The object must carry a component to run the wait on.
void DisableDelayed(Ref<GameObject> object, float delay, std::function<void()> onDisableCb = {});
Routine DisableCoroutine(Ref<GameObject> object, float delay, std::function<void()> onDisableCb);

}  // namespace ExtUtils
}  // namespace ember
