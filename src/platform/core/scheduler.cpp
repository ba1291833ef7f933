/*
 * Runs coroutines as tasks, each owned by a component. Start takes a routine to its first wait;
 * after that RunDue and RunEndOfFrame call Resume when the wait noted in its task is over. A
 * routine that ends or is stopped loses its owner, and its task stays in the list until
 * RunEndOfFrame sweeps it out.
 */
#include "platform/core/scheduler.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace ember {
namespace {

// Lets a wait of 0.1 s end after six frames at 60 Hz whichever way the sums were rounded.
constexpr double kTolerance = 1e-5;

}  // namespace

Routine CallAfter(Seconds delay, std::function<void()> action) {
  co_await delay;
  action();
}

Routine CallAfter(RealSeconds delay, std::function<void()> action) {
  co_await delay;
  action();
}

void Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
  const Routine::Handle handle = routine._handle;
  if (!handle) return;
  // The task sits behind a pointer because the promise keeps the address of its `wait`, and a
  // running routine may start others and make the vector move its elements.
  _tasks.push_back(std::make_unique<Task>(Task{&owner, std::string(name), std::move(routine)}));
  Task& task = *_tasks.back();
  handle.promise().wait = &task.wait;
  task.wait.innermost = handle;
  ++owner._routines;
  Resume(task);
}

void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name) {
  for (size_t i = 0; i < _tasks.size() && owner._routines > 0; ++i) {
    Task& task = *_tasks[i];
    if (task.owner == &owner && (!name || task.name == *name)) End(task);
  }
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(
      _tasks, [&](const auto& task) { return task->owner == &owner && task->name == name; });
}

void Scheduler::RunDue() {
  // The count is fixed first: a task started during the loop has already run to its first wait.
  for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
    if (IsDue(*_tasks[i])) Resume(*_tasks[i]);
  }
}

void Scheduler::RunEndOfFrame() {
  for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
    Task& task = *_tasks[i];
    if (task.owner && task.wait.kind == RoutineWait::Kind::EndOfFrame) Resume(task);
  }
  std::erase_if(_tasks, [](const auto& task) { return !task->owner; });
}

bool Scheduler::IsDue(const Task& task) {
  const FrameClock& clock = Time::Clock();
  if (!task.owner || task.frame == clock.frame) return false;
  switch (task.wait.kind) {
    case RoutineWait::Kind::GameTime:
      return clock.delta > 0 && clock.now + kTolerance >= task.due;
    case RoutineWait::Kind::RealTime:
      return clock.realNow + kTolerance >= task.due;
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::EndOfFrame:
      break;
  }
  return false;
}

void Scheduler::Resume(Task& task) {
  const Component& owner = *task.owner;
  auto current = Routine::Handle::from_address(task.wait.innermost.address());
  task.executing = true;
  current.resume();
  // An inner routine that has ended hands control to the one awaiting it, level by level, until
  // one waits again, none is left outside or the task is stopped.
  while (task.owner && current.done() && current.promise().outer) {
    current = current.promise().outer;
    current.resume();
  }
  task.executing = false;

  const FrameClock& clock = Time::Clock();
  const bool real = task.wait.kind == RoutineWait::Kind::RealTime;
  // Counted from this frame's clock: a wait of 0.5 s begun at 10 s is due at 10.5 s.
  task.due = (real ? clock.realNow : clock.now) + task.wait.seconds;
  task.frame = clock.frame;
  if (task.owner && !current.done()) return;
  if (current.done())
    owner.Guarded([current] {
      if (current.promise().failure) std::rethrow_exception(current.promise().failure);
    });
  End(task);
}

void Scheduler::End(Task& task) {
  // A routine that stops itself gets here twice, from Stop and then from Resume; the null owner
  // keeps the count from falling twice.
  if (task.owner) --task.owner->_routines;
  task.owner = nullptr;
  // A routine that stops itself keeps its frame until it has suspended.
  if (!task.executing) task.routine.reset();
}

}  // namespace ember
