#pragma once

#include <string>

#include "platform/core/signal.h"
#include "platform/core/system.h"

namespace ember {

// Hands links to the desktop, with no shell in between.
class UrlOpener final : public System {
 public:
  // A scripted game only raises `Opened`.
  explicit UrlOpener(bool reachesDesktop) : _reachesDesktop(reachesDesktop) {}

  void Open(const std::string& url);

  Signal<const std::string&> Opened;

 private:
  bool _reachesDesktop;
};

inline void OpenUrl(const std::string& url) { Use<UrlOpener>().Open(url); }

}  // namespace ember
