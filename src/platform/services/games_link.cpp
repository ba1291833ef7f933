/*
 * Keeps at most one PUT under way and handles its outcome in the Update that finds it done. The
 * front command stays queued until a reply arrives, and a retry repeats it under the same number.
 * When patience runs out, every waiting command is answered with null and a new run begins.
 */
#include "platform/services/games_link.h"

#include "platform/core/log.h"
#include "platform/crypto/guid.h"

namespace ember::games {
namespace {

constexpr double kPollInterval = 0.25;
constexpr double kPollIntervalWhileDown = 5;
// Failures are retried for this long after the last answer.
constexpr double kPatience = 3;

double Now() { return Time::Clock().realNow; }

}  // namespace

Link::Link(std::string url, Participant me, Answer onView)
    : _url(std::move(url)), _onView(std::move(onView)), _sync{std::move(me), NewGuid()} {}

void Link::Send(Command command, Answer answer) {
  _pending.push_back({std::move(command), std::move(answer)});
}

void Link::Update() {
  if (!_call) {
    const double interval = _answeredAt ? kPollInterval : kPollIntervalWhileDown;
    // A new command goes out at once, but a retry waits for the interval.
    if ((!_pending.empty() && !_retrying) || Now() - _askedAt >= interval) Ask();
  }
  if (!_call || !_call->IsDone()) return;

  const HttpCall call = std::move(*_call);
  _call.reset();
  if (call.Failed()) return Failed(call.Error());
  View view;
  try {
    view = ParseRecord<View>(call.Body());
  } catch (const std::exception& error) {
    return Failed(error.what());
  }
  Answered(std::move(view));
}

void Link::Ask() {
  if (!_frontIsSent) {
    _frontIsSent = !_pending.empty();
    _sync.Order = _frontIsSent ? _pending.front().command : Command{};
    if (_frontIsSent) ++_sync.Number;
  }
  _askedAt = Now();
  _call = Use<Http>().Put(_url, WriteRecord(_sync));
}

void Link::Answered(View view) {
  _answeredAt = Now();
  _retrying = false;
  // With LastMessage at 7, a reply holding 6, 7 and 8 keeps only 8.
  std::erase_if(view.Messages, [&](const auto& old) { return old.Number <= _sync.LastMessage; });
  if (!view.Messages.empty()) _sync.LastMessage = view.Messages.back().Number;

  if (std::exchange(_frontIsSent, false)) {
    const Answer answer = std::move(_pending.front().answer);
    // Removed before its answer runs, which may call Send.
    _pending.pop_front();
    if (answer) answer(&view);
  }
  _onView(&view);
}

void Link::Failed(std::string_view why) {
  // A line that has never answered, or is already down, gets no retries.
  _retrying = _answeredAt && Now() - *_answeredAt < kPatience;
  if (_retrying) return;
  if (_answeredAt) Log::Warning("Lost the games service: {}", why);
  _answeredAt.reset();
  // Whatever the server still holds of this run is given up with it.
  _sync = {_sync.Me, NewGuid()};
  _frontIsSent = false;
  // Commands that these answers send go into the fresh queue and survive.
  for (const Pending& pending : std::exchange(_pending, {})) {
    if (pending.answer) pending.answer(nullptr);
  }
  _onView(nullptr);
}

}  // namespace ember::games
