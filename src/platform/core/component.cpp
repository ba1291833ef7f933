/*
 * Turns changes of a component's switch or its object's activity into lifecycle callbacks. Sync
 * compares the state that should hold with the recorded one and makes only the calls that are due,
 * inside Guarded, so an exception is logged and the rest still runs. Routine calls are passed on
 * to the world.
 */
#include "platform/core/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace ember {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Sync();
}

void Component::StartRoutine(Routine routine, std::string_view name) {
  if (_object->ActiveInHierarchy()) Use<World>().routines.Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) {
  if (_routines > 0) Use<World>().routines.Stop(*this, name);
}

void Component::StopAllRoutines() {
  if (_routines > 0) Use<World>().routines.Stop(*this, std::nullopt);
}

bool Component::IsRoutineRunning(std::string_view name) const {
  return _routines > 0 && Use<World>().routines.IsRunning(*this, name);
}

void Component::WatchMoves() { _watchesMoves = true; }

void Component::Sync() {
  if (!_object) return;
  if (!_object->ActiveInHierarchy()) {
    StopAllRoutines();
  } else if (!_created) {
    _created = true;
    Use<World>().Enlist(*this);
    Guarded([this] { OnCreate(); });
  }

  // Worked out after OnCreate, which may have switched this component or its object off.
  const bool live = _created && _enabled && _object->ActiveInHierarchy();
  if (live == _live) return;
  // Stored before the callback, so a Sync nested in it compares with the new state.
  _live = live;
  if (live && !_started) Use<World>().QueueStart(*this);
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::ReportFault() const {
  const char* mangled = typeid(*this).name();
  const std::unique_ptr<char, decltype(&std::free)> type(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  Log::CurrentFault(fmt::format("{} on '{}'", type ? type.get() : mangled, _object->Name()));
}

}  // namespace ember
