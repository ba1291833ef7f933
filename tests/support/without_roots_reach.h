#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace ember {

// Takes from this thread, while it lives, the power to read and write past a file's rights that
// root has, so that a test run as root meets a protected file as a player would. For anyone
// else it does nothing.
class WithoutRootsReach {
 public:
  WithoutRootsReach() {
    if (syscall(SYS_capget, &_header, _usual.data()) != 0) return;
    auto lowered = _usual;
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      lowered[0].effective &= ~(1u << power);
    }
    _lowered = syscall(SYS_capset, &_header, lowered.data()) == 0;
  }
  ~WithoutRootsReach() {
    if (_lowered) syscall(SYS_capset, &_header, _usual.data());
  }
  WithoutRootsReach(const WithoutRootsReach&) = delete;
  WithoutRootsReach& operator=(const WithoutRootsReach&) = delete;

 private:
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _usual{};
  bool _lowered = false;
};

}  // namespace ember
