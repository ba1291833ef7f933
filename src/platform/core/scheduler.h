#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/routine.h"

namespace ember {

class Component;

// Keeps the started routines and resumes each when its wait is over, in the order of starting.
class Scheduler {
 public:
  void Start(Component& owner, Routine routine, std::string_view name);

  // Stops the owner's routines of that name, or all of them.
  void Stop(const Component& owner, std::optional<std::string_view> name);
  bool IsRunning(const Component& owner, std::string_view name) const;

  void RunDue();
  void RunEndOfFrame();

 private:
  struct Task {
    Component* owner;  // Null once the task is over.
    std::string name;
    std::optional<Routine> routine;
    RoutineWait wait;
    double due = 0;
    std::uint64_t frame = 0;
    bool executing = false;
  };

  static bool IsDue(const Task& task);
  static void Resume(Task& task);
  static void End(Task& task);

  std::vector<std::unique_ptr<Task>> _tasks;
};

}  // namespace ember
