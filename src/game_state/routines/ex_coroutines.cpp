/*
 * Runs routines on one host object that is kept across scenes, with a table of the latest state
 * under each name. `Start` marks a name as running, the wrapper records how its routine ended, and
 * `Stop` records an end from outside. Each signal is raised after the state is entered, so its
 * handlers see the new state.
 */
#include "game_state/routines/ex_coroutines.h"

namespace ember {
namespace {

using ExCoroutines::CoroutineRecord;
using ExCoroutines::CoroutineState;

PerBoot<std::map<std::string, CoroutineRecord>> Coroutines;
Ref<CoroutineGameObj> host;

CoroutineState StateOf(const std::string& name) {
  const auto found = Coroutines->find(name);
  return found == Coroutines->end() ? CoroutineState::None : found->second.State;
}

void Enter(const std::string& name, CoroutineState state) {
  CoroutineRecord& record = (*Coroutines)[name];
  record.Name = name;
  record.State = state;
}

}  // namespace

Routine CoroutineGameObj::CoroutineWrapper(std::string name, Routine routine) {
  try {
    ExCoroutines::OnCoroutineStarted.Raise(name);
    co_await std::move(routine);
  } catch (...) {
    // Left running, the name could never be started again.
    Enter(name, CoroutineState::Stopped);
    // A failure shows only in the state: `OnCoroutineStopped` is not raised for it.
    throw;
  }
  // A routine may have stopped its own name on its way out.
  if (!ExCoroutines::IsRunning(name)) co_return;
  Enter(name, CoroutineState::Finished);
  ExCoroutines::OnCoroutineFinished.Raise(name);
}

namespace ExCoroutines {

bool Start(const std::string& name, Routine routine) {
  if (IsRunning(name)) return false;
  if (name.empty()) {
    Instance().StartRoutine(std::move(routine));
  } else {
    // Entered before the routine starts: if it ended within `StartRoutine`, entering the state
    // afterwards would leave the name running for good.
    Enter(name, CoroutineState::Running);
    Instance().StartRoutine(CoroutineGameObj::CoroutineWrapper(name, std::move(routine)), name);
  }
  return true;
}

void Stop(const std::string& name) {
  // Routines started under the empty name are never entered in the table, so they cannot be
  // stopped from here.
  if (StateOf(name) == CoroutineState::None) return;
  Instance().StopRoutine(name);
  Enter(name, CoroutineState::Stopped);
  OnCoroutineStopped.Raise(name);
}

bool IsRunning(const std::string& name) { return StateOf(name) == CoroutineState::Running; }
bool IsFinished(const std::string& name) { return StateOf(name) == CoroutineState::Finished; }
bool IsStopped(const std::string& name) { return StateOf(name) == CoroutineState::Stopped; }

CoroutineGameObj& Instance() {
  if (!host) {
    host = CreateObject("routines").Add<CoroutineGameObj>();
    host->Object().KeepAcrossScenes();
  }
  return *host;
}

}  // namespace ExCoroutines
}  // namespace ember
