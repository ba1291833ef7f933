/*
 * Passes a link to SDL if allowed, then raises `Opened` whether or not that worked.
 */
#include "platform/services/url_opener.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace ember {

void UrlOpener::Open(const std::string& url) {
  if (_reachesDesktop && SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
  }
  Opened.Raise(url);
}

}  // namespace ember
