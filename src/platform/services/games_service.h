#pragma once

#include <filesystem>
#include <functional>

#include "platform/core/ref.h"
#include "platform/services/games_link.h"

namespace ember {

// Hears what happens to a room of the games service.
class RoomListener {
 public:
  virtual void OnRoomSetupProgress(float percent) = 0;
  // Failure also stands for a service that cannot be had and an inbox closed without a choice. The
  // listener is then expected to call `LeaveRoom`.
  virtual void OnRoomConnected(bool success) = 0;
  virtual void OnLeftRoom() = 0;
  virtual void OnParticipantLeft(const games::Participant& participant) = 0;
  virtual void OnPeersConnected(const std::vector<std::string>& ids) = 0;
  virtual void OnPeersDisconnected(const std::vector<std::string>& ids) = 0;
  virtual void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                         const Bytes& data) = 0;

 protected:
  ~RoomListener() = default;
};

// Sign-in, a leaderboard and friends' rooms. Every callback comes at the start of a frame, never
// inside the call that asked for it. It draws nothing: `OpenScreen` says which of its screens the
// game should be showing, and the last group of operations is what those show and do.
class GamesService : public System {
 public:
  enum class Screen { None, WaitingRoom, Inbox, Leaderboard };
  enum class Loading { UnderWay, Done, Failed };

  struct ScoreData {
    bool valid = false;
    std::optional<games::Score> playerScore;
    std::vector<games::Score> scores;
  };

  using InvitationHandler = std::function<void(const games::Invitation&, bool shouldAutoAccept)>;

  // Needs `Http`. The account's id is kept in `accountFile`. With no address, sign-in fails.
  GamesService(std::string url, std::filesystem::path accountFile);

  // Hears once of each invitation that comes while the player is in no room and not in the inbox.
  void SetInvitationHandler(InvitationHandler handler) { _onInvitation = std::move(handler); }
  // What other players see; it may change at any time.
  void SetDisplayName(const std::string& name);
  const std::string& DisplayName() const { return _me.DisplayName; }

  void Authenticate(std::function<void(bool success)> done);
  bool IsAuthenticated() const { return _authenticated; }
  const std::string& UserId() const { return _me.Id; }

  void ShowLeaderboardUI(const std::string& leaderboardId);
  void LoadScores(const std::string& leaderboardId, std::function<void(const ScoreData&)> done);
  void ReportScore(std::int64_t value, const std::string& leaderboardId,
                   std::function<void(bool success)> done);

  // These three give up any earlier room, and open a screen. The server may seat fewer than asked.
  void CreateWithInvitationScreen(int opponents, Ref<RoomListener> listener);
  void AcceptInvitation(const std::string& invitationId, Ref<RoomListener> listener);
  void AcceptFromInbox(Ref<RoomListener> listener);
  void DeclineInvitation(const std::string& invitationId);
  // Does nothing unless a room is filling.
  void ShowWaitingRoomUI();

  // From one of the three calls above until `LeaveRoom`, whether or not the room ever connects.
  bool IsInRoom() const { return _phase != Phase::Outside; }
  bool IsRoomConnected() const { return _phase == Phase::Connected; }
  bool IsParticipant(std::string_view id) const;
  // `OnLeftRoom` follows if `IsInRoom`.
  void LeaveRoom();
  // Reliably, to each of the others.
  void SendMessageToAll(ByteView data);

  Screen OpenScreen() const { return _screen; }
  // A screen's back button: closing the waiting room leaves the room.
  void CloseScreen();
  // The waiting room. There is no room until the server has answered.
  const std::optional<games::Room>& CurrentRoom() const { return _room; }
  // Those online who have neither a seat nor an invitation; nobody, unless the player is the host.
  std::vector<games::Participant> InvitablePlayers() const;
  void Invite(const std::string& playerId);
  // The inbox.
  const std::vector<games::Invitation>& Invitations() const { return _invitations; }
  void ChooseFromInbox(const std::string& invitationId);
  // The leaderboard, best first.
  Loading LeaderboardState() const { return _leaderboardState; }
  const std::vector<games::Score>& Leaderboard() const { return _leaderboard; }

  void BeginFrame() override;

 private:
  enum class Phase { Outside, Choosing, Asking, Filling, Connected, Failed };

  void Send(games::Command command, games::Link::Answer answer = {});
  void Tell(std::function<void(RoomListener&)> event);
  void GiveUpRoom();
  void EnterRoom(games::Command command, Ref<RoomListener> listener);
  void FailRoom();
  void See(const games::View* view);
  void SeeInvitations(const std::vector<games::Invitation>& invitations);
  void SeeRoom(const games::Room& room);

  std::string _url;
  std::filesystem::path _accountFile;
  games::Participant _me;
  std::optional<games::Link> _link;
  bool _authenticated = false;
  std::deque<std::function<void()>> _events;
  InvitationHandler _onInvitation;

  Phase _phase = Phase::Outside;
  int _visit = 0;  // Tells news of this room from late news of an earlier one.
  Ref<RoomListener> _listener;
  std::optional<games::Room> _room;

  Screen _screen = Screen::None;
  std::vector<games::Participant> _online;
  std::vector<games::Invitation> _invitations;
  Loading _leaderboardState = Loading::Failed;
  std::vector<games::Score> _leaderboard;
};

}  // namespace ember
