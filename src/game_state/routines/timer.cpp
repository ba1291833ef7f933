/*
 * Builds one-shot and repeating callbacks on routines. `Once` and `Repeat` wrap an action in a
 * `Timer`, whose waiting loop then runs as a routine of the owner.
 */
#include "game_state/routines/timer.h"

#include "game_state/ext_utils.h"

namespace ember {
namespace {

// The routine holds the pointer by value, which keeps the timer alive after `RunAction` has let go
// of its own.
Routine KeepTicking(std::shared_ptr<Timer> timer) {
  do {
    // Both settings are read anew in each round, so a handler can change the pace from the next
    // wait on.
    if (timer->Scaled) {
      co_await Seconds{timer->Period};
    } else {
      co_await RealSeconds{timer->Period};
    }
    timer->Tick.Raise(*timer);
  } while (timer->Loop);
}

void RunAction(Component& owner, float period, bool loop, std::function<void()> action) {
  const auto timer = std::make_shared<Timer>();
  timer->Loop = loop;
  timer->Period = period;
  timer->Tick.Subscribe(owner, [action = std::move(action)](Timer&) { action(); });
  ExtUtils::RunTimer(owner, timer);
}

}  // namespace

Routine Timer::Coroutine() { return KeepTicking(shared_from_this()); }

namespace ExtUtils {

void RunTimer(Component& owner, const std::shared_ptr<Timer>& timer) {
  owner.StartRoutine(timer->Coroutine());
}

void Once(Component& owner, float period, std::function<void()> action) {
  RunAction(owner, period, false, std::move(action));
}

void Repeat(Component& owner, float period, std::function<void()> action) {
  RunAction(owner, period, true, std::move(action));
}

void DisableDelayed(Ref<GameObject> object, float delay, std::function<void()> onDisableCb) {
  object->Get<Component>()->StartRoutine(DisableCoroutine(object, delay, std::move(onDisableCb)));
}

Routine DisableCoroutine(Ref<GameObject> object, float delay, std::function<void()> onDisableCb) {
  co_await RealSeconds{delay};
  // The object may be gone after the wait. `Disable` passes over an empty handle, and the callback
  // runs either way.
  Disable(object);
  if (onDisableCb) onDisableCb();
}

}  // namespace ExtUtils
}  // namespace ember
