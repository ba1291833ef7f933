#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/net/http.h"
#include "platform/services/games_protocol.h"

namespace ember::games {

// The line to the games service's server: sends commands one at a time, in order and until they are
// answered, and polls when there are none.
class Link {
 public:
  // Gets the view that followed a command, or nothing if the line went down first.
  using Answer = std::function<void(const View*)>;

  // `onView` hears of every answer and loss, after the command's own `Answer`.
  Link(std::string url, Participant me, Answer onView);

  void SetDisplayName(std::string name) { _sync.Me.DisplayName = std::move(name); }
  void Send(Command command, Answer answer);
  void Update();

 private:
  struct Pending {
    Command command;
    Answer answer;
  };

  void Ask();
  void Answered(View view);
  void Failed(std::string_view why);

  std::string _url;
  Answer _onView;
  Sync _sync;
  std::deque<Pending> _pending;
  std::optional<HttpCall> _call;
  bool _frontIsSent = false;
  double _askedAt = 0;
  std::optional<double> _answeredAt;  // Nothing while the line is down.
  bool _retrying = false;
};

}  // namespace ember::games
