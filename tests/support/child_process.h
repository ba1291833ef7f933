#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

// Another program, talked to by lines. It never outlives this object or the test's process.
class ChildProcess {
 public:
  enum class Errors { PassedOn, MixedIn };
  // Only bounds a failure: generous, since the machine may be busy.
  static constexpr double kPatience = 120;

  explicit ChildProcess(const std::vector<std::string>& command, Errors errors = Errors::PassedOn);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // The path of a program that is built beside the tests.
  static std::string Built(std::string_view name);

  void WriteLine(std::string_view line);
  // Nothing once its output has ended, or after `seconds` of silence.
  std::optional<std::string> ReadLine(double seconds = kPatience);
  // Skips ahead to a line that holds `text`.
  [[nodiscard]] bool AwaitLine(std::string_view text);

  void Send(int signal);
  // Ends its input and waits for it to end. Its exit code, or 128 plus the signal that killed it.
  int Finish();

 private:
  pid_t _pid = -1;
  int _socket = -1;
  std::string _unread;
};

}  // namespace ember
