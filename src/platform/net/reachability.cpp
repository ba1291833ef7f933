/*
 * Answers from the system's interface list, asked at most once a second and remembered in between;
 * with no remote server URL there is no probe, and the answer stays true until one is set.
 */
#include "platform/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "platform/core/time.h"
#include "platform/net/http.h"

namespace ember {

bool HasNetworkInterface() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // In doubt, let the requests find out.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // One comparison tests three flags: up and running must be set, loopback clear.
    if ((entry->ifa_flags & (kWorking | IFF_LOOPBACK)) == kWorking) return true;
  }
  return false;
}

Reachability::Reachability(const std::vector<std::string>& serverUrls) {
  if (std::ranges::any_of(serverUrls, IsRemoteUrl)) _probe = HasNetworkInterface;
}

bool Reachability::HasNetwork() {
  constexpr double kInterval = 1;
  const double now = Time::Clock().realNow;
  if (_probe && (!_askedAt || now - *_askedAt >= kInterval)) {
    _askedAt = now;
    _answer = _probe();
  }
  return _answer;
}

void Reachability::SetProbe(std::function<bool()> probe) {
  _probe = std::move(probe);
  // Without a last time, the next HasNetwork asks the new probe at once.
  _askedAt.reset();
}

}  // namespace ember
