#pragma once

#include <string>

#include "platform/core/core.h"

namespace ember {

class CoroutineGameObj;

// Routines that outlive the object and the scene that started them, so they must hold `Ref`s and
// never `this`. A name is game-wide and runs once at a time.
namespace ExCoroutines {

enum class CoroutineState { None, Running, Finished, Stopped };

// What became of the latest start under a name. A routine that fails counts as stopped.
struct CoroutineRecord {
  std::string Name;
  CoroutineState State = CoroutineState::None;
};

// False, and the routine is dropped, if the name is running. An empty name always starts.
bool Start(const std::string& name, Routine routine);
void Stop(const std::string& name);

bool IsRunning(const std::string& name);
bool IsFinished(const std::string& name);
bool IsStopped(const std::string& name);

// Made at its first use.
CoroutineGameObj& Instance();

inline Signal<const std::string&> OnCoroutineStarted;
inline Signal<const std::string&> OnCoroutineFinished;
inline Signal<const std::string&> OnCoroutineStopped;

}  // namespace ExCoroutines

// The host on which `ExCoroutines` runs its routines.
class CoroutineGameObj final : public Component {
 public:
  static Routine CoroutineWrapper(std::string name, Routine routine);
};

}  // namespace ember
