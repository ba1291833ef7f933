/*
 * Runs another program with its standard input and output on one end of a socket pair, and talks
 * to it by lines over the other. Bytes read beyond a line wait in `_unread` for the next call.
 * After `Finish` the process id is -1, which turns `Send` and the destructor's wait into no-ops.
 */
#include "support/child_process.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <system_error>

namespace ember {

ChildProcess::ChildProcess(const std::vector<std::string>& command, Errors errors) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  std::array<int, 2> ends{};
  // Close-on-exec keeps both ends out of programs started later; the copies that `dup2` makes
  // below do not inherit the flag.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0 || (_pid = fork()) < 0) {
    throw std::system_error(errno, std::generic_category(), command.front());
  }
  if (_pid == 0) {
    // The kernel kills the child when its parent dies, even if no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    if (errors == Errors::MixedIn) dup2(ends[1], STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    // Reached only if `execvp` fails. `_exit` skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
  }
  // While the parent held this end open, it would never see the child's output end.
  close(ends[1]);
  _socket = ends[0];
}

ChildProcess::~ChildProcess() {
  Send(SIGKILL);
  if (_pid > 0) waitpid(_pid, nullptr, 0);
  close(_socket);
}

std::string ChildProcess::Built(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void ChildProcess::WriteLine(std::string_view line) {
  const std::string bytes = std::string(line) + '\n';
  // Without the flag, writing to a child that has gone would kill the test with SIGPIPE.
  send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine(double seconds) {
  while (_unread.find('\n') == std::string::npos) {
    pollfd waiting{_socket, POLLIN, 0};
    // The limit starts afresh with each piece that arrives, so it bounds silence, not the whole
    // wait.
    if (poll(&waiting, 1, static_cast<int>(seconds * 1000)) <= 0) return std::nullopt;
    std::array<char, 4096> bytes{};
    const ssize_t count = read(_socket, bytes.data(), bytes.size());
    if (count <= 0) return std::nullopt;
    _unread.append(bytes.data(), static_cast<size_t>(count));
  }
  std::string line = _unread.substr(0, _unread.find('\n'));
  _unread.erase(0, line.size() + 1);
  return line;
}

bool ChildProcess::AwaitLine(std::string_view text) {
  while (const auto line = ReadLine()) {
    if (line->find(text) != std::string::npos) return true;
  }
  return false;
}

void ChildProcess::Send(int signal) {
  if (_pid > 0) kill(_pid, signal);
}

int ChildProcess::Finish() {
  if (_pid <= 0) throw std::logic_error("the process has finished already");
  // Closes only the sending half: the child sees its input end, while its remaining output can
  // still be drained, so it cannot block on a full socket.
  shutdown(_socket, SHUT_WR);
  while (ReadLine()) continue;
  // Its output has ended or it hangs; one that is merely on its way out gets a moment more.
  int status = 0;
  for (int tries = 0; waitpid(_pid, &status, WNOHANG) == 0; ++tries) {
    constexpr int kTries = 3000;
    // 3000 tries of 10 ms are about 30 seconds. The loop then goes on until the killed process is
    // reaped; its result is 128 + 9 = 137.
    if (tries == kTries) Send(SIGKILL);
    usleep(10'000);
  }
  _pid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace ember
