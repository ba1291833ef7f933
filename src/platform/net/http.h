#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/routine.h"
#include "platform/core/system.h"
#include "platform/net/bytes.h"

namespace ember {

// A view of one HTTP request, which runs to its end whether or not anyone still looks:
//
//   const HttpCall call = Use<Http>().Put(url, body);
//   co_await call.Finished();
//   if (call.Failed()) ...
class HttpCall {
 public:
  bool IsDone() const { return _state->done; }
  Routine Finished() const { return WaitFor(_state); }

  // A network error, a time-out, an oversized reply or a status outside 200 to 299.
  bool Failed() const { return !_state->error.empty(); }
  const std::string& Error() const { return _state->error; }
  const Bytes& Body() const { return _state->body; }

 private:
  friend class Http;

  struct State {
    bool done = false;
    std::string error;
    Bytes body;
  };

  static Routine WaitFor(std::shared_ptr<const State> state);

  std::shared_ptr<State> _state = std::make_shared<State>();
};

struct HttpLimits {
  float connectSeconds = 4;
  // Only a bound on a request that would hang for ever: the game's own clocks, of which the
  // longest gives a friends' search 60 s, decide how long it waits for a reply.
  float totalSeconds = 90;
  size_t largestReply = 4 << 20;
};

// The HTTP client. It never blocks a frame, and takes no address but http:// and https://.
class Http : public System {
 public:
  explicit Http(const HttpLimits& limits = {});
  ~Http() override;

  // A call to an empty address has failed by the time it is returned.
  HttpCall Get(const std::string& url);
  HttpCall Put(const std::string& url, ByteView body);

  // For quitting: blocks until every PUT is done, but for no longer than `seconds`.
  void Flush(float seconds);

  void BeginFrame() override;

 private:
  struct Transfer;
  struct Backend;

  HttpCall Start(const std::string& url, const ByteView* upload);

  HttpLimits _limits;
  std::unique_ptr<Backend> _backend;
};

// Whether the address names a host other than this machine.
bool IsRemoteUrl(const std::string& url);

// Why no request could leave for the address, such as a missing host or a bad port, as the client
// reads it; nothing for an address it can ask.
std::optional<std::string> UrlFault(const std::string& url);

}  // namespace ember
