// The games service's replies, as its server sends them over HTTP: what the player sees of
// invitations, rooms, their members and messages, and the leaderboard. A server on loopback gives
// the input's replies, one to each request, between the player's own calls.

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "fuzz_support.h"
#include "platform/app/platform.h"
#include "platform/net/http.h"
#include "platform/services/games_service.h"
#include "platform/storage/files.h"
#include "platform/text/base64.h"
#include "stand_in_servers/web_server.h"

namespace ember::fuzz {
namespace {

using games::Participant;

constexpr std::string_view kMe = "me";
// The link polls four times a second of the device's clock.
constexpr double kFrame = 0.25;
// Loopback answers in well under this; a reply that takes longer is taken as lost.
constexpr auto kPatience = std::chrono::milliseconds(200);
constexpr int kOpponents = 3;

// Replies in the order they are asked for; an empty queue gives the service's view of nothing.
class Replies {
 public:
  void Push(std::string reply) {
    const std::scoped_lock lock(_mutex);
    _queue.push_back(std::move(reply));
  }
  std::string Pop() {
    const std::scoped_lock lock(_mutex);
    ++_served;
    if (_queue.empty()) return R"({"You": "me"})";
    std::string first = std::move(_queue.front());
    _queue.pop_front();
    return first;
  }
  bool Empty() {
    const std::scoped_lock lock(_mutex);
    return _queue.empty();
  }
  int Served() const { return _served; }
  void Clear() {
    const std::scoped_lock lock(_mutex);
    _queue.clear();
  }

 private:
  std::mutex _mutex;
  std::deque<std::string> _queue;
  std::atomic<int> _served = 0;
};

// Notes what it hears, and checks that it hears it only where the service promises.
struct Listener final : Entity, RoomListener {
  void Hear() const { FUZZ_CHECK(*inFrameStart); }
  void OnRoomSetupProgress(float percent) override {
    Hear();
    FUZZ_CHECK(percent >= 0);
  }
  void OnRoomConnected(bool) override { Hear(); }
  void OnLeftRoom() override { Hear(); }
  void OnParticipantLeft(const Participant&) override { Hear(); }
  void OnPeersConnected(const std::vector<std::string>&) override { Hear(); }
  void OnPeersDisconnected(const std::vector<std::string>&) override { Hear(); }
  void OnRealTimeMessageReceived(bool, const std::string&, const Bytes&) override { Hear(); }

  const bool* inFrameStart = nullptr;
};

Participant Player(Script& script) {
  // Mostly a few players that meet again, oneself among them; now and then any name at all.
  const std::uint8_t pick = script.Byte();
  if (pick % 8 == 7) return {script.Piece(12), script.Piece(40), {}};
  if (pick % 8 == 0) return {std::string(kMe), "Me", {}};
  return {fmt::format("p{}", pick % 8), fmt::format("Player {}", pick % 8), {}};
}

std::vector<Participant> Players(Script& script) {
  std::vector<Participant> players;
  for (int count = script.Byte() % 6; count > 0; --count) players.push_back(Player(script));
  return players;
}

// A view that the service could have sent, made of small numbers, or any text at all.
std::string NextReply(Script& script) {
  if (script.Byte() % 4 == 0) return script.Piece(300);
  games::View view{.You = std::string(kMe), .Online = Players(script)};
  for (int count = script.Byte() % 3; count > 0; --count) {
    view.Invitations.push_back({fmt::format("room{}", script.Byte() % 4), Player(script)});
  }
  if (script.Byte() % 2) {
    view.Joined = games::Room{.Id = fmt::format("room{}", script.Byte() % 4),
                              .Seats = static_cast<std::int8_t>(script.Byte()) % 6,
                              .Connected = script.Byte() % 2 == 1,
                              .Members = Players(script),
                              .Invited = Players(script)};
  }
  for (int count = script.Byte() % 3; count > 0; --count) {
    const std::string data = script.Byte() % 4 ? ToBase64(script.Piece(20)) : script.Piece(20);
    view.Messages.push_back({static_cast<std::int8_t>(script.Byte()), Player(script).Id, data});
  }
  for (int count = script.Byte() % 4; count > 0; --count) {
    view.Scores.push_back(
        {static_cast<std::int8_t>(script.Byte()), Player(script), script.Word() - 0x8000});
  }
  return WriteRecord(view);
}

// The service on a device whose clock runs only when the input says so.
class Device {
 public:
  Device() {
    ProvidePlatform(_engine, {1280, 720});
    _engine.Emplace<Http>();
    FUZZ_CHECK(WriteFileAtomically(_folder.Path() / "account", std::string(kMe)));
    _listener.inFrameStart = &_inFrameStart;
  }

  // A new start of the game: what the last input left is forgotten.
  void Start() {
    _replies.Clear();
    _service.emplace(_server.Url("/games"), _folder.Path() / "account");
    _service->Authenticate([](bool) {});
    Settle();
  }

  void Reply(std::string reply) { _replies.Push(std::move(reply)); }

  void Call(Script& script) {
    GamesService& service = *_service;
    const auto anInvitation = [&]() -> std::string {
      const auto& invitations = service.Invitations();
      if (invitations.empty()) return "room0";
      return invitations[script.Byte() % invitations.size()].Id;
    };
    switch (script.Byte() % 12) {
      case 0:
        return service.CreateWithInvitationScreen(kOpponents, Ref(_listener));
      case 1:
        return service.AcceptInvitation(anInvitation(), Ref(_listener));
      case 2:
        return service.AcceptFromInbox(Ref(_listener));
      case 3:
        return service.DeclineInvitation(anInvitation());
      case 4:
        return service.ChooseFromInbox(anInvitation());
      case 5:
        return service.LeaveRoom();
      case 6:
        return service.SendMessageToAll(script.Piece(20));
      case 7:
        return service.ShowLeaderboardUI("board");
      case 8:
        return service.LoadScores("board", [](const GamesService::ScoreData& data) {
          FUZZ_CHECK(data.valid || data.scores.empty());
        });
      case 9:
        return service.ReportScore(script.Word(), "board", [](bool) {});
      case 10:
        return service.CloseScreen();
      default: {
        const auto players = service.InvitablePlayers();
        if (!players.empty()) service.Invite(players[script.Byte() % players.size()].Id);
      }
    }
  }

  // Until the server has given every reply, and one frame more for what they cause.
  void Settle() {
    const auto start = std::chrono::steady_clock::now();
    int served = _replies.Served();
    while (!_replies.Empty() && std::chrono::steady_clock::now() - start < kPatience) {
      Frame();
      if (_replies.Served() == served) std::this_thread::yield();
      served = _replies.Served();
    }
    Frame();
    Frame();
    Check();
  }

 private:
  void Frame() {
    _engine.RunFrame(kFrame);
    _inFrameStart = true;
    _service->BeginFrame();
    _inFrameStart = false;
  }

  // What the screens of the service rely on.
  void Check() const {
    const GamesService& service = *_service;
    FUZZ_CHECK(service.IsInRoom() || !service.IsRoomConnected());
    for (const Participant& player : service.InvitablePlayers()) {
      FUZZ_CHECK(player.Id != kMe && !service.IsParticipant(player.Id));
    }
    if (service.LeaderboardState() != GamesService::Loading::Done) {
      FUZZ_CHECK(service.Leaderboard().empty());
    }
  }

  Engine _engine;
  TemporaryFolder _folder;
  Replies _replies;
  WebServer _server{[this](const WebServer::Request&) { return _replies.Pop(); }};
  std::optional<GamesService> _service;
  Listener _listener;
  bool _inFrameStart = false;
};

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember::fuzz;
  Quiet();
  static Device device;
  device.Start();
  Script script(View(data, size));
  while (script.More()) {
    switch (script.Byte() % 3) {
      case 0:
        device.Reply(NextReply(script));
        break;
      case 1:
        device.Call(script);
        break;
      default:
        device.Settle();
    }
  }
  device.Settle();
  return 0;
}
