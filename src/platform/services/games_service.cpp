/*
 * Turns the views that the link delivers into the course of a room and into callbacks for the
 * game. Each view is compared with the one before to find who came, who left and which invitations
 * are new. Callbacks wait in `_events` until BeginFrame runs them, after it has updated the link.
 * `_visit` goes up whenever a room is given up, which makes answers and listener events from an
 * earlier room void.
 */
#include "platform/services/games_service.h"

#include "platform/core/log.h"
#include "platform/crypto/guid.h"
#include "platform/storage/files.h"
#include "platform/text/base64.h"
#include "platform/text/strings.h"

namespace ember {
namespace {

using games::Participant;
using games::Verb;
using games::View;

bool Holds(const auto& list, std::string_view id) {
  return std::ranges::any_of(list, [&](const auto& entry) { return entry.Id == id; });
}

// The file keeps the player's id from one run to the next. If it cannot be written, the new id is
// still used, but the next run will make another.
std::string AccountIn(const std::filesystem::path& file) {
  std::string id(Trim(ReadFile(file).value_or("")));
  if (!id.empty()) return id;
  id = NewGuid();
  if (!WriteFileAtomically(file, id)) Log::Error("Cannot write {}", file.string());
  return id;
}

}  // namespace

GamesService::GamesService(std::string url, std::filesystem::path accountFile)
    : _url(std::move(url)), _accountFile(std::move(accountFile)) {}

void GamesService::SetDisplayName(const std::string& name) {
  _me.DisplayName = name;
  if (_link) _link->SetDisplayName(name);
}

void GamesService::Authenticate(std::function<void(bool)> done) {
  if (!_link && !_url.empty()) {
    _me.Id = AccountIn(_accountFile);
    _link.emplace(_url, _me, [this](const View* view) { See(view); });
  }
  // An empty command only asks for a view, which is enough to prove that the service answers.
  // Without a URL there is no link, and Send reports failure at once.
  Send({}, [this, done = std::move(done)](const View* view) {
    _authenticated = view != nullptr;
    _events.push_back(std::bind(done, _authenticated));
  });
}

void GamesService::ShowLeaderboardUI(const std::string& leaderboardId) {
  _screen = Screen::Leaderboard;
  _leaderboardState = Loading::UnderWay;
  _leaderboard.clear();
  LoadScores(leaderboardId, [this](const ScoreData& data) {
    _leaderboardState = data.valid ? Loading::Done : Loading::Failed;
    _leaderboard = data.scores;
  });
}

void GamesService::LoadScores(const std::string& leaderboardId,
                              std::function<void(const ScoreData&)> done) {
  Send({Verb::LoadScores, leaderboardId}, [this, done = std::move(done)](const View* view) {
    ScoreData data{.valid = view != nullptr};
    // Copied, because the view lasts only for this call and `done` runs from the event queue.
    if (view) data.scores = view->Scores;
    for (const games::Score& score : data.scores) {
      if (score.Player.Id == _me.Id) data.playerScore = score;
    }
    _events.push_back(std::bind(done, std::move(data)));
  });
}

void GamesService::ReportScore(std::int64_t value, const std::string& leaderboardId,
                               std::function<void(bool)> done) {
  Send({Verb::ReportScore, leaderboardId, value}, [this, done = std::move(done)](const View* view) {
    _events.push_back(std::bind(done, view != nullptr));
  });
}

void GamesService::CreateWithInvitationScreen(int opponents, Ref<RoomListener> listener) {
  EnterRoom({.Do = Verb::CreateRoom, .Value = opponents}, listener);
}

void GamesService::AcceptInvitation(const std::string& invitationId, Ref<RoomListener> listener) {
  EnterRoom({Verb::Accept, invitationId}, listener);
}

void GamesService::AcceptFromInbox(Ref<RoomListener> listener) {
  GiveUpRoom();
  _listener = listener;
  _phase = Phase::Choosing;
  _screen = Screen::Inbox;
  // Only to learn whether the service is there.
  Send({}, [this](const View* view) {
    if (!view && _phase == Phase::Choosing) FailRoom();
  });
}

void GamesService::DeclineInvitation(const std::string& invitationId) {
  Send({Verb::Decline, invitationId});
}

void GamesService::ShowWaitingRoomUI() {
  if (_phase == Phase::Asking || _phase == Phase::Filling) _screen = Screen::WaitingRoom;
}

bool GamesService::IsParticipant(std::string_view id) const {
  return _room && Holds(_room->Members, id);
}

void GamesService::LeaveRoom() {
  if (!IsInRoom()) return;
  // Must come before Tell: it voids the events still queued for this room, while OnLeftRoom is
  // queued under the new visit and gets through.
  GiveUpRoom();
  Tell([](RoomListener& listener) { listener.OnLeftRoom(); });
}

void GamesService::SendMessageToAll(ByteView data) {
  if (IsRoomConnected()) Send({Verb::SendToAll, ToBase64(data)});
}

void GamesService::CloseScreen() {
  // The screen is cleared first, and the old value decides what closing means: the waiting room is
  // left, while an inbox closed without a choice tells the listener that no room was connected.
  const Screen closed = std::exchange(_screen, Screen::None);
  if (closed == Screen::WaitingRoom) LeaveRoom();
  if (closed == Screen::Inbox) FailRoom();
}

std::vector<Participant> GamesService::InvitablePlayers() const {
  // Only the host, who is the first member, may invite. `front` has an entry to read because See
  // passes on only rooms that list the player.
  if (_phase != Phase::Filling || !_room || _room->Members.front().Id != _me.Id) return {};
  std::vector<Participant> players = _online;
  std::erase_if(players, [&](const Participant& player) {
    return IsParticipant(player.Id) || Holds(_room->Invited, player.Id);
  });
  return players;
}

void GamesService::Invite(const std::string& playerId) { Send({Verb::Invite, playerId}); }

void GamesService::ChooseFromInbox(const std::string& invitationId) {
  if (_phase == Phase::Choosing) AcceptInvitation(invitationId, _listener);
}

void GamesService::BeginFrame() {
  if (_link) _link->Update();
  // Events that these give rise to wait for the next frame.
  for (size_t count = _events.size(); count > 0; --count) {
    // Taken off the queue before it runs, as it may add events of its own.
    const auto event = std::move(_events.front());
    _events.pop_front();
    event();
  }
}

// Without a link the answer runs before Send returns, so callers must set their state first.
void GamesService::Send(games::Command command, games::Link::Answer answer) {
  if (_link) {
    _link->Send(std::move(command), std::move(answer));
  } else if (answer) {
    answer(nullptr);
  }
}

// Remembers the current visit. The event is dropped if the room has been given up or the listener
// is gone by the time it runs.
void GamesService::Tell(std::function<void(RoomListener&)> event) {
  _events.push_back([this, visit = _visit, event = std::move(event)] {
    if (visit == _visit && _listener) event(*_listener);
  });
}

void GamesService::GiveUpRoom() {
  if (IsInRoom()) Send({Verb::LeaveRoom});
  // The leaderboard has nothing to do with rooms and stays open.
  if (_screen != Screen::Leaderboard) _screen = Screen::None;
  _phase = Phase::Outside;
  _room.reset();
  ++_visit;
}

void GamesService::EnterRoom(games::Command command, Ref<RoomListener> listener) {
  GiveUpRoom();
  _listener = listener;
  _phase = Phase::Asking;
  _screen = Screen::WaitingRoom;
  Send(std::move(command), [this, visit = _visit](const View* view) {
    // The player has moved on to something else, and this answer must not touch the new state.
    if (visit != _visit) return;
    // The link hands the same view to See right after this answer, and See looks for the room only
    // from this phase on. After a failure the phase is Failed instead, so See does not report the
    // loss a second time.
    _phase = Phase::Filling;
    if (!view) FailRoom();
  });
}

// Leaves `_visit` alone, so events already queued still reach the listener, ahead of this one.
void GamesService::FailRoom() {
  _phase = Phase::Failed;
  _screen = Screen::None;
  _room.reset();
  Tell([](RoomListener& listener) { listener.OnRoomConnected(false); });
}

void GamesService::See(const View* view) {
  const View nothing;
  // A lost line counts as an empty view: nobody is online, there are no invitations, and an open
  // room is gone.
  const View& seen = view ? *view : nothing;
  _online = seen.Online;
  SeeInvitations(seen.Invitations);
  // While Asking, a view may still be the reply to an earlier request, so a room missing from it
  // means nothing.
  if (_phase != Phase::Filling && _phase != Phase::Connected) return;
  if (!seen.Joined || !Holds(seen.Joined->Members, _me.Id)) {
    return IsRoomConnected() ? LeaveRoom() : FailRoom();
  }

  // Comes before the messages, so that a listener hears of a new peer before it hears from that
  // peer.
  SeeRoom(*seen.Joined);
  for (const games::RoomMessage& message : seen.Messages) {
    const auto data = FromBase64(message.Data);
    if (!data) continue;
    Tell([sender = message.Sender, data](RoomListener& listener) {
      listener.OnRealTimeMessageReceived(true, sender, *data);
    });
  }
}

void GamesService::SeeInvitations(const std::vector<games::Invitation>& invitations) {
  for (const games::Invitation& invitation : invitations) {
    // Each invitation is announced when it first appears. One that arrives while the player is in
    // a room is still remembered below, so it is not announced afterwards either, unless it
    // vanishes from a view and returns.
    if (IsInRoom() || !_onInvitation || Holds(_invitations, invitation.Id)) continue;
    _events.push_back(std::bind(_onInvitation, invitation, false));
  }
  _invitations = invitations;
}

void GamesService::SeeRoom(const games::Room& room) {
  // For the first view of a room `before` is empty, so everyone already there is announced as a
  // new peer.
  const games::Room before = std::exchange(_room, room).value_or(games::Room{});
  for (const Participant& member : room.Members) {
    if (member.Id == _me.Id || Holds(before.Members, member.Id)) continue;
    Tell([member](RoomListener& listener) { listener.OnPeersConnected({member.Id}); });
  }
  for (const Participant& member : before.Members) {
    if (Holds(room.Members, member.Id)) continue;
    Tell([member](RoomListener& listener) { listener.OnParticipantLeft(member); });
    Tell([member](RoomListener& listener) { listener.OnPeersDisconnected({member.Id}); });
  }
  // Peers are followed for as long as the room lasts, but progress and the connection are told
  // only until it is connected.
  if (IsRoomConnected()) return;

  if (room.Members.size() != before.Members.size()) {
    // Two members in a room of four seats make 50. The lower bound of 1 keeps a room without seats
    // from dividing by zero.
    const float percent =
        100 * static_cast<float>(room.Members.size()) / static_cast<float>(std::max(room.Seats, 1));
    Tell([percent](RoomListener& listener) { listener.OnRoomSetupProgress(percent); });
  }
  if (room.Connected) {
    _phase = Phase::Connected;
    if (_screen == Screen::WaitingRoom) _screen = Screen::None;
    Tell([](RoomListener& listener) { listener.OnRoomConnected(true); });
  }
}

}  // namespace ember
