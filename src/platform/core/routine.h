#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace ember {

// What a routine can `co_await`, besides another routine. Only `EndOfFrame` can end in the frame
// in which it began.
struct Seconds {  // Game time: stands still during a pause.
  float length;
};
struct RealSeconds {
  float length;
};
struct NextFrame {};
struct EndOfFrame {};

// Where a started routine stands: the innermost coroutine and what that waits for.
struct RoutineWait {
  enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame };

  std::coroutine_handle<> innermost;
  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

// A timed routine. It does nothing until a component starts it or another routine awaits it.
// Take parameters by value, and never make a capturing lambda a routine: both would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Seconds s) { return Wait(Kind::GameTime, s.length); }
    std::suspend_always await_transform(RealSeconds s) { return Wait(Kind::RealTime, s.length); }
    std::suspend_always await_transform(NextFrame) { return Wait(Kind::NextFrame, 0); }
    std::suspend_always await_transform(EndOfFrame) { return Wait(Kind::EndOfFrame, 0); }
    Routine&& await_transform(Routine&& inner) { return std::move(inner); }

    std::suspend_always Wait(RoutineWait::Kind kind, float seconds) {
      // The scheduler sets `wait` before the first resume, where the analyser cannot see it.
      // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
      *wait = {Handle::from_promise(*this), kind, seconds};
      return {};
    }

    RoutineWait* wait = nullptr;
    std::coroutine_handle<promise_type> outer;
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  // Awaiting a routine runs it to its end; what it throws comes out of the `co_await`.
  bool await_ready() const { return !_handle; }
  bool await_suspend(Handle outer) {
    _handle.promise().wait = outer.promise().wait;
    _handle.promise().outer = outer;
    _handle.resume();
    return !_handle.done();
  }
  void await_resume() const {
    if (_handle && _handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
  }

 private:
  friend class Scheduler;
  using Kind = RoutineWait::Kind;

  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

Routine CallAfter(Seconds delay, std::function<void()> action);
Routine CallAfter(RealSeconds delay, std::function<void()> action);

}  // namespace ember
