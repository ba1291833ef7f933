#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/system.h"

namespace ember {

// Whether some interface other than loopback is up.
bool HasNetworkInterface();

// Tells whether the device has the network that it needs: it needs none without a remote server.
class Reachability : public System {
 public:
  explicit Reachability(const std::vector<std::string>& serverUrls);

  // Cheap enough for every frame: the system is asked once a second.
  bool HasNetwork();

  // Stands in for the system's answer from now on.
  void SetProbe(std::function<bool()> probe);

 private:
  std::function<bool()> _probe;
  std::optional<double> _askedAt;
  bool _answer = true;
};

}  // namespace ember
